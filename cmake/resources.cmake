# Debian's own Python: another one on the PATH would lack the packages that the renderer imports.
find_program(PYTHON python3 HINTS /usr/bin REQUIRED)

# Rendered once for all presets. The program finds it through a link beside itself.
set(VELMORA_RESOURCES ${PROJECT_SOURCE_DIR}/build/resources)
add_custom_target(render_resources ALL
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/render_assets.py ${VELMORA_RESOURCES}
    COMMENT "Rendering pictures and sounds")
file(CREATE_LINK ${VELMORA_RESOURCES} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)

install(DIRECTORY ${VELMORA_RESOURCES} DESTINATION .)

# The girls' measurements serve the pictures above and the game: for the game they become constexpr tables.
set(VELMORA_GENERATED ${PROJECT_BINARY_DIR}/generated)
set(girl_tables scenes/game/figure_tables.hpp scenes/game/colour_tables.hpp scenes/game/makeup/face_tables.hpp
                scenes/game/clothing/slot_tables.hpp scenes/game/hair/hair_tables.hpp)
list(TRANSFORM girl_tables PREPEND ${VELMORA_GENERATED}/)
add_custom_command(OUTPUT ${girl_tables}
    COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tools/write_girl_tables.py ${PROJECT_SOURCE_DIR}/assets/girls.toml
            ${VELMORA_GENERATED}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/write_girl_tables.py ${PROJECT_SOURCE_DIR}/assets/girls.toml
    COMMENT "Writing the girls' tables")
add_custom_target(girl_tables DEPENDS ${girl_tables})
