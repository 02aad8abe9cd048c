/*
 * Starts the host program through RunHost and compares exit status, standard output and standard
 * error as one triple. Here status 0 goes with a clean run, 1 with an error that the script does
 * not catch, and 2 with a command line that cannot be carried out. Where a case passes no source,
 * the script.js in the working folder is empty.
 */
#include "tests/host/script_fixture.h"

using testing::FieldsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandLine, RunsTheTourCleanly) {
    EXPECT_THAT(RunHost({EXAMPLES_FOLDER "/tour.js"}), FieldsAre(0, HasSubstr("still says Harvest"), ""));
}

TEST(CommandLine, ExplainsItselfAndRefusesWhatItCannotRun) {
    EXPECT_THAT(RunHost({"--help"}), FieldsAre(0, StartsWith("Usage:"), ""));
    EXPECT_THAT(RunHost({}), FieldsAre(2, "", HasSubstr("one script file")));
    EXPECT_THAT(RunHost({"script.js", "script.js"}), FieldsAre(2, "", HasSubstr("one script file")));
    EXPECT_THAT(RunHost({"--colour", "script.js"}), FieldsAre(2, "", HasSubstr("colour")));
    EXPECT_THAT(RunHost({"absent.js"}), FieldsAre(2, "", HasSubstr("cannot read absent.js")));
    // The working folder exists, unlike absent.js, so a check for mere existence would let it
    // through.
    EXPECT_THAT(RunHost({"."}), FieldsAre(2, "", HasSubstr("cannot read")));
}

TEST(CommandLine, ReportsAnUncaughtErrorWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"console.log('before');\nthrow new Error('boom');", "script.js:2: Error: boom\n"},
        {"console.log('before');\n\nRange('A1').Row = 2;",
         "script.js:3: Error: Range.Row: cannot be assigned to (0x80020003)\n"},
        {"console.log('before');\nActiveCell;",
         "script.js:2: Error: Global.ActiveCell: not implemented (0x80004001)\n"},
        {"(async () => { await 0; console.log('before');\nthrow new Error('late'); })();",
         "script.js:2: Error: late\n"},
        {"console.log('before'); throw 'text';", "script.js: text\n"},
        // The script goes on after a listener's error.
        {"host.on('NewWorkbook', () => {\nthrow new Error('heard'); });\nWorkbooks.Add(); console.log('before');",
         "script.js:2: Error: heard\n"},
    };
    for (const auto& [source, errors] : cases) {
        EXPECT_THAT(RunHost({"script.js"}, source), FieldsAre(1, "before\n", errors)) << source;
    }
    // Nothing runs before a syntax error is found, hence no output.
    EXPECT_THAT(RunHost({"script.js"}, "\nlet = = 1"), FieldsAre(1, "", StartsWith("script.js:2: SyntaxError")));
}

TEST(CommandLine, KeepsUnicodeAndLocalTimeWhateverTheEnvironment) {
    const HostRun run = RunHost({"script.js"}, R"(
        ActiveWorkbook.SaveAs("größe 表😀");
        console.log(Workbooks.Open("größe 表😀").Name);
        ActiveSheet.Name = new Date(2024, 1, 29, 23, 30);
        console.log(ActiveSheet.Name);)");
    // JavaScript counts months from 0, so month 1 with day 29 is the leap day of 2024. A slip by
    // the three hours of RunHost's zone would show 20:30, or 02:30 on March 1.
    EXPECT_THAT(run, FieldsAre(0, "größe 表😀\n2024-02-29 23:30:00\n", ""));
}

TEST(CommandLine, RunsPromiseJobsOnlyAfterTheScript) {
    const HostRun run = RunHost({"script.js"}, R"(
        Promise.reject(new Error("handled")).catch(error => console.log(error.message));
        console.log(Range("A1:B1").Value2.length);
        Application.Quit();
        console.log("end");)");
    // Quit lets the script finish, and the rejection's handler, queued first, still prints last.
    // The length is 1 because the outer array counts rows.
    EXPECT_THAT(run, FieldsAre(0, "1\nend\nhandled\n", ""));
}
