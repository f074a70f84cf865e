/*
 * Turns the program's arguments into a TCommandLine using QCommandLineParser. Help and version
 * produce Print, and any error produces Fail with a translated reason. Otherwise the result is Run
 * with the settings, one command, the extension minutes and the status flag. Checks go in a set
 * order: parser errors, help, version, stray arguments, conflicting or repeated values, value
 * formats, the settings as the timer would apply them, one command, the --extend value, and
 * finally which commands may carry settings.
 */
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include "app/ProgramText.h"

namespace {

// This wraps Tr so its translated text comes back as a QString for the parser and the messages.
QString QTr(const char* text) { return QString::fromStdString(Tr(text)); }

// Only the outcome and the text are set; all other fields keep their defaults.
TCommandLine Failed(const QString& why) {
    TCommandLine line;
    line.outcome = TCommandLine::Outcome::Fail;
    line.text = why.toStdString();
    return line;
}

// "7:05" -> 7 and 5; "90" -> 0 and 90 when minutes alone are allowed.
bool ReadHoursMinutes(const QString& text, bool minutesAlone, std::uint64_t& hours, std::uint64_t& minutes) {
    // Hours have at most 9 digits and minutes at most 2, so toULongLong cannot overflow.
    static const QRegularExpression both(QStringLiteral("^(\\d{1,9}):(\\d{1,2})$"));
    // The 12-digit limit likewise keeps minutes given alone well inside 64 bits.
    static const QRegularExpression alone(QStringLiteral("^\\d{1,12}$"));
    if (const auto match = both.match(text); match.hasMatch()) {
        hours = match.captured(1).toULongLong();
        minutes = match.captured(2).toULongLong();
        // For a delay, minutes must be below 60: "7:75" fails, "1:05" gives 1 and 5. For a time of
        // day, the caller checks the ranges itself. hours and minutes are written even when this
        // returns false.
        return minutesAlone ? minutes < 60 : true;
    }
    if (minutesAlone && alone.match(text).hasMatch()) {
        hours = 0;
        minutes = text.toULongLong();
        return true;
    }
    return false;
}

const char* const kDescription = TrNoop(
    "A shutdown timer: logs off, restarts or powers off at a time of day or after a delay.\n"
    "Options reach the timer already running in this session (and print its answer), or start\n"
    "a new one with them.\n"
    "\n"
    "Actions (the items of the window's \"Shut down:\" list, in order):\n"
    "  force-logoff  end the session, forcing programs to close\n"
    "  logoff        end the session\n"
    "  poweroff      power off the computer\n"
    "  reboot        restart the computer\n"
    "  shutdown      power off the computer (the window's default)\n"
    "\n"
    "Examples:\n"
    "  sonvara --after 0:30 --action poweroff --start   power off in half an hour\n"
    "  sonvara --at 23:15 --action reboot --start       restart at 23:15\n"
    "  sonvara --extend 10                              ten minutes more\n"
    "  sonvara --status                                 exit status 0 while a countdown runs");

}  // namespace

// Examples: "--status" and "--pause" give true, "--start" gives false, and no options at all gives
// false. Any settings make it false, since a new timer can be started with them.
bool TCommandLine::NeedsRunningTimer() const {
    return !configure && command != "Start" && (status || !command.empty());
}

TCommandLine TCommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QTr(kDescription));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption at(QStringLiteral("at"), QTr("Count to a time of day (24-hour clock)."),
                                QStringLiteral("HH:MM"));
    const QCommandLineOption after(QStringLiteral("after"), QTr("Count a delay: hours and minutes, or minutes alone."),
                                   // TRANSLATORS: the options' values as the help names them, in capitals.
                                   QTr("H:MM|MINUTES"));
    const QCommandLineOption action(QStringLiteral("action"), QTr("How to end (see Actions above)."), QTr("ACTION"));
    const QCommandLineOption start(QStringLiteral("start"), QTr("Start the countdown, as the Start button does."));
    const QCommandLineOption pause(QStringLiteral("pause"), QTr("Pause the countdown."));
    const QCommandLineOption resume(QStringLiteral("resume"), QTr("Resume a paused countdown."));
    const QCommandLineOption reset(QStringLiteral("reset"), QTr("Stop the countdown and empty the gauge."));
    const QCommandLineOption extend(QStringLiteral("extend"), QTr("Move the end of the countdown later."),
                                    QTr("MINUTES"));
    const QCommandLineOption quit(QStringLiteral("quit"), QTr("End the running timer without asking."));
    const QCommandLineOption status(QStringLiteral("status"),
                                    QTr("Print the state, the ending, the moment and the time left; exit 0 while "
                                        "a countdown runs, 1 when none does."));
    parser.addOptions({at, after, action, start, pause, resume, reset, extend, quit, status});
    // Unknown options and missing values end here with the parser's own message.
    if (!parser.parse(arguments)) return Failed(parser.errorText());
    // Help and version are tested before the stray-argument check, so "--help x" still prints
    // help.
    if (parser.isSet(help)) {
        TCommandLine line;
        line.outcome = Outcome::Print;
        line.text = parser.helpText().toStdString();
        return line;
    }
    if (parser.isSet(version)) {
        TCommandLine line;
        line.outcome = Outcome::Print;
        line.text = (QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                     QLatin1Char('\n'))
                        .toStdString();
        return line;
    }
    if (!parser.positionalArguments().isEmpty())
        return Failed(QTr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    TCommandLine line;
    if (parser.isSet(at) && parser.isSet(after)) return Failed(QTr("Choose one of --at and --after."));
    // parser.value returns only the last of repeated values, so repeats are rejected here rather
    // than silently dropped.
    for (const QCommandLineOption* option : {&at, &after, &action})
        if (parser.values(*option).size() > 1)
            return Failed(QTr("--%1 is given more than once.").arg(option->names().first()));
    if (parser.isSet(at)) {
        const QString value = parser.value(at);
        // "7:5" reads as 7:05. "24:00" fits the pattern but fails hours > 23, and "23:60" fails
        // minutes > 59.
        if (!ReadHoursMinutes(value, false, line.settings.hours, line.settings.minutes) || line.settings.hours > 23 ||
            line.settings.minutes > 59)
            return Failed(QTr("--at takes a time of day as HH:MM, from 0:00 to 23:59, not '%1'.").arg(value));
        line.settings.mode = "at";
    }
    if (parser.isSet(after)) {
        const QString value = parser.value(after);
        // "-5" would also fail the pattern; checking first gives it a message of its own.
        if (value.startsWith(QLatin1Char('-')))
            return Failed(QTr("--after takes a delay that is not negative, not '%1'.").arg(value));
        if (!ReadHoursMinutes(value, true, line.settings.hours, line.settings.minutes))
            return Failed(QTr("--after takes H:MM (minutes below 60) or a number of minutes, not '%1'.").arg(value));
        line.settings.mode = "after";
    }
    if (parser.isSet(action)) line.settings.action = parser.value(action).toStdString();
    line.configure = parser.isSet(at) || parser.isSet(after) || parser.isSet(action);
    if (line.configure) {
        // Checked here as the running timer would check it, so a new one is not started in vain.
        TCountdownFields fields;
        // ApplyTo returns an empty string on success. A reason is turned into a sentence: its
        // first character is upper-cased and a full stop is added.
        const std::string why = line.settings.ApplyTo(fields);
        if (!why.empty())
            return Failed(QString::fromStdString(why.substr(0, 1)).toUpper() + QString::fromStdString(why.substr(1)) +
                          QLatin1Char('.'));
    }

    // The table's order is the order of checking; a second command set alongside the first fails.
    const std::pair<const QCommandLineOption*, const char*> commands[] = {{&start, "Start"},   {&pause, "Pause"},
                                                                          {&resume, "Resume"}, {&reset, "Reset"},
                                                                          {&extend, "Extend"}, {&quit, "Quit"}};
    for (const auto& [option, name] : commands) {
        if (!parser.isSet(*option)) continue;
        if (!line.command.empty())
            return Failed(QTr("Choose one of --start, --pause, --resume, --reset, --extend and --quit."));
        line.command = name;
    }
    if (parser.isSet(extend)) {
        bool ok = false;
        const QString value = parser.value(extend);
        const qulonglong minutes = value.toULongLong(&ok);
        // toULongLong may accept a leading '+', so that is rejected separately. The upper bound
        // keeps the cast to 32 bits lossless.
        if (!ok || minutes == 0 || minutes > 1'000'000 || value.startsWith(QLatin1Char('+')))
            return Failed(QTr("--extend takes a number of minutes from 1 to 1000000, not '%1'.").arg(value));
        line.extendMinutes = static_cast<std::uint32_t>(minutes);
    }
    // Settings may go with Start, Resume or no command. "--at 7:00 --pause" fails, naming
    // "--pause" in lower case.
    if (line.configure && !line.command.empty() && line.command != "Start" && line.command != "Resume")
        return Failed(QTr("--at, --after and --action go with --start or --resume, not with --%1.")
                          .arg(QString::fromStdString(line.command).toLower()));
    // Status combines with any command and is read last.
    line.status = parser.isSet(status);
    return line;
}
