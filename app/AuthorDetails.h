#pragma once
// Who made the program and where to find it, kept here and only here: the about box, the
// package's maintainer field, the AppStream file and the manual page read them. The program
// is its developers' as a group; the addresses stay on reserved example domains until the
// project has its own.
namespace author {
inline constexpr const char* kName = "The developers of Sonvara";
inline constexpr const char* kMakersMark = " (c) Example";
inline constexpr const char* kEmail = "author@example.org";
inline constexpr const char* kMessengerNumber = "000000000";
// The download address in two pieces, the site ending in "/" and the file beginning with
// "/", so that the link can show each on a line of its own.
inline constexpr const char* kDownloadSite = "https://www.example.org/";
inline constexpr const char* kDownloadFile = "/files/sonvara121.zip";
inline constexpr const char* kDownloadUrl = "https://www.example.org/files/sonvara121.zip";
inline constexpr const char* kHomePage = "https://www.example.org/sonvara/";
}  // namespace author
