// SPDX-License-Identifier: GPL-3.0-or-later
// The view of the normal build: the window layer is a shared module, PROGRAM-window.so,
// in a folder fixed relative to the program's own (CALC_VIEW_MODULE_DIR), so an
// installed program and one in the build tree both find theirs. It is loaded only
// when a window, a screenshot or a chart is asked for; a headless run never maps
// the toolkit. The module resolves the form model and the calculations against
// this program, which exports them, so there is one copy of each.
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "frame/command_line/view.h"

namespace calc {
namespace {

// The folder of the running program, symbolic links resolved; sets problem if
// the program cannot tell.
std::string ProgramFolder(std::string& problem) {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
        problem = std::string("cannot load the window layer: /proc/self/exe: ") +
                  (length < 0 ? std::strerror(errno) : "no usable path");
        return {};
    }
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/'));
}

// The module folder, without the "../" steps from the program's folder, so that
// a message names the file plainly.
std::string ModuleFolder(std::string folder) {
    std::string_view relative = CALC_VIEW_MODULE_DIR;
    while (relative.starts_with("../") && folder.rfind('/') != std::string::npos) {
        folder.erase(folder.rfind('/'));
        relative.remove_prefix(3);
    }
    return folder + "/" + std::string(relative);
}

}  // namespace

const char* WhyNoWindow() { return nullptr; }

std::unique_ptr<View> LoadView(const ProgramInfo& program, std::string& problem) {
    std::string why;
    const std::string folder = ProgramFolder(why);
    if (!why.empty()) {
        problem = why;
        return nullptr;
    }
    const std::string path = ModuleFolder(folder) + "/" + std::string(program.executable) + "-window.so";
    // Every symbol is bound now, so a module that does not fit this program fails
    // here with the linker's words instead of at some later call. It stays loaded
    // until exit: the toolkit does not take well to being unloaded.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        problem = std::string("cannot load the window layer: ") + dlerror();
        return nullptr;
    }
    void* entry = dlsym(module, "calc_create_view");
    if (entry == nullptr) {
        problem = std::string("cannot load the window layer: ") + dlerror();
        return nullptr;
    }
    const auto create = reinterpret_cast<decltype(&calc_create_view)>(entry);
    return std::unique_ptr<View>(create(&program));
}

}  // namespace calc
