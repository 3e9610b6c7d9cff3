// The start-up of the tool on an application object of any backend.
#pragma once

#include "platform/ui/Application.h"

// Starts reading the host's exchange file, initialises the application, gives the main form
// its own taskbar button, sets the title, creates Form1 and runs the message loop until Form1
// has closed.
void RunK316(platform::ui::Application& app);
