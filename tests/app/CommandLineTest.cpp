// The command line: good lines and what they ask for, bad lines with their messages.
#include <gtest/gtest.h>

#include <string>

#include "app/CommandLine.h"

namespace {

// Builds the argument list as a real start would, with the program's name first. The line is split
// at single spaces. An empty line adds nothing, since splitting an empty string would give one
// empty argument.
TCommandLine Parse(const std::string& line) {
    QStringList arguments{QStringLiteral("sonvara")};
    if (!line.empty()) arguments += QString::fromStdString(line).split(QLatin1Char(' '));
    return TCommandLine::Parse(arguments);
}

}  // namespace

// Empty strings and zeros mean the line did not give that part.
TEST(CommandLine, GoodLinesSayWhatToSetAndWhichCommand) {
    struct Case {
        const char* line;
        const char* mode;
        unsigned hours, minutes;
        const char* action;
        const char* command;
        bool status, needsRunning;
    };
    // A bare number after --after is minutes and is kept as 0 h 90 min, not folded into hours; a
    // delay's hours may pass 23, as 100:05 shows. NeedsRunningTimer holds for pause, reset, quit
    // and a bare status, and for resume only when no setting comes with it.
    for (const Case& c : std::initializer_list<Case>{
             {"", "", 0, 0, "", "", false, false},
             {"--at 7:05", "at", 7, 5, "", "", false, false},
             {"--at 23:59 --action reboot --start", "at", 23, 59, "reboot", "Start", false, false},
             {"--after 0:30 --action poweroff --start", "after", 0, 30, "poweroff", "Start", false, false},
             {"--after 90", "after", 0, 90, "", "", false, false},
             {"--after 100:05", "after", 100, 5, "", "", false, false},
             {"--action force-logoff", "", 0, 0, "force-logoff", "", false, false},
             {"--pause", "", 0, 0, "", "Pause", false, true},
             {"--resume --status", "", 0, 0, "", "Resume", true, true},
             {"--after 5 --resume", "after", 0, 5, "", "Resume", false, false},
             {"--reset", "", 0, 0, "", "Reset", false, true},
             {"--quit", "", 0, 0, "", "Quit", false, true},
             {"--status", "", 0, 0, "", "", true, true},
             {"--start", "", 0, 0, "", "Start", false, false},
         }) {
        // SCOPED_TRACE puts the line into every failure message in this loop.
        SCOPED_TRACE(c.line);
        const TCommandLine line = Parse(c.line);
        // ASSERT stops at the first line refused and shows its message, since the other fields
        // mean nothing then.
        ASSERT_EQ(line.outcome, TCommandLine::Outcome::Run) << line.text;
        EXPECT_EQ(line.settings.mode, c.mode);
        EXPECT_EQ(line.settings.hours, c.hours);
        EXPECT_EQ(line.settings.minutes, c.minutes);
        EXPECT_EQ(line.settings.action, c.action);
        EXPECT_EQ(line.command, c.command);
        EXPECT_EQ(line.status, c.status);
        EXPECT_EQ(line.NeedsRunningTimer(), c.needsRunning);
    }
    // --extend is checked apart because its value lands in extendMinutes, which the table has no
    // column for.
    const TCommandLine extend = Parse("--extend 15");
    EXPECT_EQ(extend.command, "Extend");
    EXPECT_EQ(extend.extendMinutes, 15u);
}

TEST(CommandLine, BadLinesAreRefusedWithTheReason) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Each message quotes the value as typed. --at wants a time of day with both parts, so 24:00,
    // 7:60 and a bare 7 are refused, while --after takes a bare number. A repeated option, two
    // modes, two commands, or settings with --pause each get their own message.
    for (const Case& c : std::initializer_list<Case>{
             {"--at 24:00", "--at takes a time of day as HH:MM, from 0:00 to 23:59, not '24:00'."},
             {"--at 7:60", "--at takes a time of day as HH:MM, from 0:00 to 23:59, not '7:60'."},
             {"--at seven", "--at takes a time of day as HH:MM, from 0:00 to 23:59, not 'seven'."},
             {"--at 7", "--at takes a time of day as HH:MM, from 0:00 to 23:59, not '7'."},
             {"--after -5", "--after takes a delay that is not negative, not '-5'."},
             {"--after 1:75", "--after takes H:MM (minutes below 60) or a number of minutes, not '1:75'."},
             {"--after 1.5", "--after takes H:MM (minutes below 60) or a number of minutes, not '1.5'."},
             {"--after 0", "A delay of nothing: give at least one minute."},
             {"--after 0:00", "A delay of nothing: give at least one minute."},
             {"--after 999999999:00", "A delay too long for the timer: 999999999 hours 0 minutes."},
             {"--action halt", "Unknown action \"halt\": choose force-logoff, logoff, poweroff, reboot or shutdown."},
             {"--at 7:00 --after 1:00", "Choose one of --at and --after."},
             {"--after 5 --after 6", "--after is given more than once."},
             {"--start --pause", "Choose one of --start, --pause, --resume, --reset, --extend and --quit."},
             {"--extend 0", "--extend takes a number of minutes from 1 to 1000000, not '0'."},
             {"--extend -3", "--extend takes a number of minutes from 1 to 1000000, not '-3'."},
             {"--extend", "Missing value after '--extend'."},
             {"--at 7:00 --pause", "--at, --after and --action go with --start or --resume, not with --pause."},
             {"--bogus", "Unknown option 'bogus'."},
             {"now", "Unexpected argument 'now'."},
         }) {
        SCOPED_TRACE(c.line);
        const TCommandLine line = Parse(c.line);
        EXPECT_EQ(line.outcome, TCommandLine::Outcome::Fail);
        EXPECT_EQ(line.text, c.message);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndActionAndVersionPrints) {
    const TCommandLine help = Parse("--help");
    // Print means the text is shown and nothing runs. Only help's text is checked, for each
    // option, each action and the examples.
    ASSERT_EQ(help.outcome, TCommandLine::Outcome::Print);
    for (const char* word :
         {"--at", "--after", "--action", "--start", "--pause", "--resume", "--reset", "--extend", "--quit", "--status",
          "force-logoff", "logoff", "poweroff", "reboot", "shutdown", "Examples:"})
        EXPECT_NE(help.text.find(word), std::string::npos) << word;
    EXPECT_EQ(Parse("--version").outcome, TCommandLine::Outcome::Print);
}
