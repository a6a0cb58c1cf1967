# Debian's own Python: another one on the PATH would lack the packages that the renderer imports.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Rendered once for all presets. The program finds it through a link beside itself.
set(VELMORA_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources)
add_custom_target(render_resources ALL
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/render_assets.py ${VELMORA_RESOURCES}
    COMMENT "Rendering pictures and sounds")
file(CREATE_LINK ${VELMORA_RESOURCES} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

install(DIRECTORY ${VELMORA_RESOURCES} DESTINATION .)
