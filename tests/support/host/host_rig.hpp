#pragma once

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.hpp"
#include "host/journal/journal_entry.hpp"
#include "host/script/pilot.hpp"

namespace support {

using Kind = host::Journal::Kind;

/// The device of a test. Copies share one documents folder, which goes with the last of them.
struct TestDevice {
    static TestDevice android_phone();

    std::shared_ptr<host::TemporaryFolder> folder = std::make_shared<host::TemporaryFolder>();
    host::Options options{.resources = VELMORA_RESOURCES, .documents = folder->path() / "documents"};

    /// Empty when there is no such document.
    std::string read(const std::string& document) const;
    void write(const std::string& document, std::string_view content) const;

    /// Every file in the documents folder, by its name there.
    std::map<std::string, std::string> documents() const;
};

/// What a `HostRig` has made before its pilot.
struct HostOnDevice {
    HostOnDevice(const engine::Config& config, TestDevice test_device);

    TestDevice device;
    std::ostringstream output;  ///< All that was printed.
    std::vector<host::JournalEntry> journal;
    host::Host host;
    engine::Engine& engine = host.engine();

private:
    host::Options printing_here();
};

/// The real host on the virtual clock, with the steps of a script. A step that fails throws, which fails
/// the test; so does an uncaught error, unless `fails_on_errors` is cleared.
class HostRig : public HostOnDevice, public host::Pilot {
public:
    explicit HostRig(TestDevice test_device = {});
    HostRig(const engine::Config& config, TestDevice test_device);

    /// Runs the lines of a script.
    void run(std::string_view script);

    /// Lets frames pass until something of that name is on screen, and throws if it does not come.
    void wait_for(std::string_view name, engine::Milliseconds patience = 10s);

    /// Leaves "build/screens/NAME.png".
    void screenshot(const std::string& name);

    /// The journal's entries of one kind whose names hold `part`, and just their names.
    std::vector<host::JournalEntry> entries(Kind kind, std::string_view part = {}) const;
    std::vector<std::string> names(Kind kind, std::string_view part = {}) const;
};

}  // namespace support
