// The version of the library, as the package states it (find_package(k316 1.0), pkg-config):
// a tool can test it at compile time. The build refuses to configure when these numbers and the
// project's version differ.
#pragma once

#define K316_VERSION_MAJOR 1
#define K316_VERSION_MINOR 0
#define K316_VERSION_PATCH 0
#define K316_VERSION "1.0.0"
