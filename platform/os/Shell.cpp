/*
 * Opens a web or mail address with the desktop's handler by starting xdg-open detached, behind a
 * ShellExecuteA-shaped entry point. The call goes to a replaceable process-wide TShellOpener,
 * which accepts only the open verb and only addresses that pass IsOpenableAddress.
 */
#include "platform/os/Shell.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <cctype>

namespace {

constexpr HINSTANCE kOpened = 42;

bool IsSchemeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.'; }

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

TShellOpener gSystemOpener;
TShellOpener* gOpener = &gSystemOpener;

}  // namespace

bool IsOpenableAddress(std::string_view target) {
    // Refused outright: it would reach xdg-open as an option.
    if (target.empty() || target.front() == '-') return false;
    // Control characters, DEL included, are refused anywhere in the address.
    if (std::any_of(target.begin(), target.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; })) return false;
    const std::size_t colon = target.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    const std::string_view scheme = target.substr(0, colon);
    // The scheme must start with a letter and hold only letters, digits, '+', '-' and '.'. It is
    // compared in lower case, so HTTP: counts as http:.
    if (!std::isalpha(static_cast<unsigned char>(scheme.front())) ||
        !std::all_of(scheme.begin(), scheme.end(), IsSchemeChar))
        return false;
    const std::string name = Lower(scheme);
    const std::string_view rest = target.substr(colon + 1);
    if (name == "mailto") return true;
    if (name == "http" || name == "https") return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
    return false;
}

HINSTANCE TShellOpener::Open(const std::string& verb, const std::string& target) {
    // An empty verb, which a null lpOperation becomes, counts as open.
    if (!verb.empty() && verb != "open") return SE_ERR_NOASSOC;
    if (target.empty()) return ERROR_FILE_NOT_FOUND;
    if (!IsOpenableAddress(target)) return SE_ERR_NOASSOC;
    // Detached, so the handler outlives this call and is reaped by nobody here; PATH is
    // looked up now, not when the program started.
    const bool started = QProcess::startDetached(QStringLiteral("xdg-open"),
                                                 QStringList{QString::fromStdString(target)});
    // Only whether the process started is known here, not whether xdg-open found a handler.
    return started ? kOpened : ERROR_FILE_NOT_FOUND;
}

TShellOpener& ShellOpener() { return *gOpener; }
void SetShellOpener(TShellOpener* opener) { gOpener = opener ? opener : &gSystemOpener; }

HINSTANCE ShellExecuteA(HWND /*hwnd*/, LPCSTR lpOperation, LPCSTR lpFile, LPCSTR /*lpParameters*/,
                        LPCSTR /*lpDirectory*/, int /*nShowCmd*/) {
    // Null pointers become empty strings, so a null file is reported as not found.
    return gOpener->Open(lpOperation ? lpOperation : "", lpFile ? lpFile : "");
}
