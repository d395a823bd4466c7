#include "platform/process.hpp"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace velorin::platform {

bool run_on_thread(std::size_t stack_bytes, const std::function<void()>& work) {
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    bool sized = pthread_attr_setstacksize(&attributes, stack_bytes) == 0;
    pthread_t thread;
    auto entry = [](void* job) -> void* {
        (*static_cast<const std::function<void()>*>(job))();
        return nullptr;
    };
    bool started = sized && pthread_create(&thread, &attributes, entry, const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (started) pthread_join(thread, nullptr);
    return started;
}

Result<std::filesystem::path> executable_path() {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return make_error(ErrorCode::configuration, "cannot find the program file: " + error.message());
    return path;
}

Error start_again(const std::filesystem::path& executable) {
    std::string file = executable.string();
    char* const arguments[] = {file.data(), nullptr};
    execv(file.c_str(), arguments);
    return make_error(ErrorCode::restart, "cannot start " + file + " again: " + std::strerror(errno));
}

}  // namespace velorin::platform
