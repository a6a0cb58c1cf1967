#pragma once

namespace host {

class Desktop;
class Host;

/// Runs the app in real time, from its start event to its exit event, until the window is closed.
void run_main_loop(Host& host, const Desktop& desktop);

}  // namespace host
