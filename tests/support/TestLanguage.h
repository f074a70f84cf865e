#pragma once
// The language gettext answers in, for a test's scope: LANGUAGE as given (empty: none) in
// the C.UTF-8 locale (gettext passes LANGUAGE over in the plain C locale); both are put back.
#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

class TestLanguage {
public:
    explicit TestLanguage(const std::string& language) {
        if (const char* old = std::getenv("LANGUAGE")) oldLanguage_ = old;
        oldLocale_ = std::setlocale(LC_MESSAGES, nullptr);
        Use(language);
    }
    ~TestLanguage() {
        if (oldLanguage_)
            setenv("LANGUAGE", oldLanguage_->c_str(), 1);
        else
            unsetenv("LANGUAGE");
        std::setlocale(LC_MESSAGES, oldLocale_.c_str());
        textdomain(textdomain(nullptr));
    }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    // Another language within the same scope. gettext keeps what it found under the locale's
    // name, which stays C.UTF-8; setting the text domain, even to itself, makes it look anew.
    void Use(const std::string& language) {
        if (language.empty())
            unsetenv("LANGUAGE");
        else
            setenv("LANGUAGE", language.c_str(), 1);
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        textdomain(textdomain(nullptr));
    }

private:
    std::optional<std::string> oldLanguage_;
    std::string oldLocale_;
};
