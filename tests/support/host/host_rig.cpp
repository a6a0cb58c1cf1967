/*
 * Runs the real host for a test, on a device whose documents lie in a temporary folder. Options
 * lead the host to that folder and send its output to a string, while a reader copies journal
 * entries for the test to search. Scripts and waits then act through the pilot on that same host.
 */
#include "support/host/host_rig.hpp"

#include "host/script/script.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr engine::Config phone_config{.content = {320, 480}, .hd_from_scale = 1.75F, .hd_suffix = "-hd"};

}  // namespace

TestDevice TestDevice::android_phone() {
    TestDevice device;
    device.options.device.kind = engine::Device::android;
    return device;
}

std::string TestDevice::read(const std::string& document) const {
    return host::Disk().read(options.documents / document).value_or("");
}

void TestDevice::write(const std::string& document, std::string_view content) const {
    const host::Path path = options.documents / document;
    // Document names may contain folders, which must exist before the write. A failure throws, so
    // a test does not go on with a missing document.
    fs::create_directories(path.parent_path());
    if (!host::Disk().write(path, content)) throw std::runtime_error("cannot write " + path.string());
}

std::map<std::string, std::string> TestDevice::documents() const {
    std::map<std::string, std::string> files;
    // The folder may not exist yet, and iterating over a missing one would throw.
    if (!fs::exists(options.documents)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(options.documents)) {
        const std::string name = entry.path().lexically_relative(options.documents);
        if (entry.is_regular_file()) files[name] = read(name);
    }
    return files;
}

// The order of the members matters: `printing_here` reads `device` and takes the address of
// `output`, so both are declared before `host`.
HostOnDevice::HostOnDevice(const engine::Config& config, TestDevice test_device)
    : device(std::move(test_device)), host(config, printing_here()) {
    host.journal().add_reader([this](const host::JournalEntry& entry) { journal.push_back(entry); });
}

host::Options HostOnDevice::printing_here() {
    // Works on a copy, so the device's own options never point to this object's stream. Output and
    // warnings end up together in it.
    host::Options options = device.options;
    options.output = options.warnings = &output;
    return options;
}

HostRig::HostRig(TestDevice test_device) : HostRig(phone_config, std::move(test_device)) {}

// `HostOnDevice` is the first base, so the host is complete when the pilot receives it.
HostRig::HostRig(const engine::Config& config, TestDevice test_device)
    : HostOnDevice(config, std::move(test_device)), Pilot(host) {}

void HostRig::run(std::string_view script) { host::Script(script).run(*this); }

void HostRig::wait_for(std::string_view name, engine::Milliseconds patience) {
    // Patience is counted on the engine's clock, not in real time. If the name is already on
    // screen, no frame passes.
    const engine::Milliseconds deadline = engine.clock.uptime() + patience;
    while (!shows(name) && !engine.clock.has_reached(deadline)) frame();
    // Throws if the loop ended because time ran out.
    find(name);
}

void HostRig::screenshot(const std::string& name) { shot(host::Path(VELMORA_SCREENS) / (name + ".png")); }

std::vector<host::JournalEntry> HostRig::entries(Kind kind, std::string_view part) const {
    std::vector<host::JournalEntry> found;
    std::ranges::copy_if(journal, std::back_inserter(found), [&](const host::JournalEntry& entry) {
        // An empty `part` is found in every name, so the default selects by kind alone. Entries
        // keep the journal's order.
        return entry.kind == kind && entry.name.find(part) != std::string::npos;
    });
    return found;
}

std::vector<std::string> HostRig::names(Kind kind, std::string_view part) const {
    std::vector<std::string> found;
    std::ranges::transform(entries(kind, part), std::back_inserter(found), &host::JournalEntry::name);
    return found;
}

}  // namespace support
