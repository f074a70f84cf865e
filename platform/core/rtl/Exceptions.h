/*
 * Each error class derives from Exception and inherits its message constructor, so every one can
 * be caught as Exception or as std::runtime_error.
 */
#pragma once
// The exception family of the platform: every error a handler may raise.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    // Returns what() as a std::string, the message given at construction.
    std::string Message() const { return what(); }
};

class EComponentError : public Exception {
    using Exception::Exception;
};
class EReadError : public Exception {
    using Exception::Exception;
};
class EConvertError : public Exception {
    using Exception::Exception;
};
class EOutOfResources : public Exception {
    using Exception::Exception;
};
class EInvalidOperation : public Exception {
    using Exception::Exception;
};
class EStringListError : public Exception {
    using Exception::Exception;
};
class EResNotFound : public Exception {
    using Exception::Exception;
};
