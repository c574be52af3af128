#pragma once
#include <cstdlib>
#include <optional>
#include <string>

namespace testing_support {

// Sets (or with null, removes) an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : key(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (previous)
            ::setenv(key, previous->c_str(), 1);
        else
            ::unsetenv(key);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* key;
    std::optional<std::string> previous;
};

}  // namespace testing_support
