#pragma once
// The language gettext answers in, for a test's scope: LANGUAGE as given (empty: none) in
// the C.UTF-8 locale (gettext passes LANGUAGE over in the plain C locale); both are put back.
#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

extern "C" int _nl_msg_cat_cntr;  // glibc's, see Use()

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
    }
    TestLanguage(const TestLanguage&) = delete;
    TestLanguage& operator=(const TestLanguage&) = delete;

    // Another language within the same scope; gettext reads LANGUAGE afresh after a locale change.
    void Use(const std::string& language) {
        if (language.empty())
            unsetenv("LANGUAGE");
        else
            setenv("LANGUAGE", language.c_str(), 1);
        std::setlocale(LC_MESSAGES, "C.UTF-8");
        // gettext keeps the texts it has looked up while the locale stays the same; the
        // counter tells it to look again, as the gettext manual does for a new LANGUAGE.
        ++_nl_msg_cat_cntr;
    }

private:
    std::optional<std::string> oldLanguage_;
    std::string oldLocale_;
};
