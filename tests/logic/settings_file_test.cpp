/*
 * Drives the settings reader and writer against real files in a temporary folder. A typical case
 * puts a starting file on disk, acts on it through a TIniFile for that path, then checks both what
 * the object reads back and the exact bytes, mode bits or inode left behind, so a mistake that
 * writing and reading share still shows. Further cases cover replacing a file whole, choosing
 * where the settings and history live, and building profile keys, which the settings cases use as
 * section names. Some cases depend on running as root.
 */
#include "profiles/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

using namespace std::string_literals;

#include "fakes/temp_dir.h"
#include "profiles/atomic_file.h"
#include "profiles/profile_key.h"
#include "profiles/settings_path.h"

namespace {

// `word` followed by `n`: appended to the word, since GCC 12 at -O2 takes "k" + std::to_string(n)
// for an overlapping copy (a false -Wrestrict).
std::string Numbered(const char* word, int n) {
    return std::string(word).append(std::to_string(n));
}

TEST(SettingsFile, MissingFileSectionOrKeyGivesTheDefault) {
    TempDir dir;
    TIniFile ini(dir / "t.ini");
    EXPECT_EQ(ini.ReadInteger("ROOT", "Top", 50), 50);
    EXPECT_EQ(ini.ReadString("ROOT", "Default", "none"), "none");
    // This write creates the file, so the next two reads meet different gaps: a missing key in a
    // section that exists, then a missing section although its key name exists under ROOT.
    ini.WriteInteger("ROOT", "first", 1);
    EXPECT_EQ(ini.ReadInteger("ROOT", "Top", 50), 50);
    EXPECT_EQ(ini.ReadInteger("Other", "first", 7), 7);
    // The exact content also shows that the reads above stored none of their defaults.
    EXPECT_EQ(ReadFile(dir / "t.ini"), "[ROOT]\nfirst=1\n");
}

TEST(SettingsFile, IntegerText) {
    struct Case {
        const char* stored;
        int expected;
    };
    // The default 50 is the mark of refused text, as none of the valid entries parse to it. Spaces
    // around a number are dropped, but the rest has to be a number to its end, so "12abc" and
    // "1.5" are refused. Decimal text must fit a signed 32-bit int: 2147483647 passes and
    // 2147483648 does not. Hexadecimal text may fill all 32 bits and wraps to the signed value, so
    // 0xFFFFFFFF gives -1. The lowest int is spelt as a subtraction because the literal 2147483648
    // does not itself fit an int.
    const Case cases[] = {
        {"120", 120},       {"-35", -35},
        {"0x20", 32},       {"0X1f", 31},
        {"  42  ", 42},     {"abc", 50},
        {"12abc", 50},      {"", 50},
        {"0x", 50},         {"2147483647", 2147483647},
        {"2147483648", 50}, {"-2147483648", -2147483647 - 1},
        {"0xFFFFFFFF", -1}, {"99999999999", 50},
        {"1.5", 50},        {"$20", 50},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSettingsInteger(c.stored, 50), c.expected) << c.stored;
    }
}

TEST(SettingsFile, ValuesAndOddNamesRoundTripExactly) {
    TempDir dir;
    TIniFile ini(dir / "t.ini");
    // Names that clash with the file's own syntax: brackets, equals signs, line breaks, comment
    // marks and edge spaces that trimming would eat. "%41" must come back as those three
    // characters and not as "A". The s suffix keeps the six bytes of "nul\0in", where a plain C
    // string would end at the NUL after three.
    const std::string names[] = {
        "Ivan.abc",
        "a]b",
        "a=b",
        "line\nbreak",
        "cr\rlf",
        " lead",
        "trail ",
        "  ",
        "%41",
        "[x]",
        ";comment",
        "#hash",
        "tab\t",
        "\xC8\xE2\xE0\xED",
        "nul\0in"s.substr(0, 6),
        "50%",
    };
    int n = 0;
    // The same name is tried as a section name and as a value, since the two places have different
    // characters to protect.
    for (const auto& name : names) {
        ini.WriteInteger(name, "Lesson", ++n);
        ini.WriteString("ROOT", "Default", name);
        EXPECT_EQ(ini.ReadString("ROOT", "Default", "?"), name);
    }
    n = 0;
    // Reading again after the last write catches names that fall together: if two shared one
    // section, the later number would have overwritten the earlier one.
    for (const auto& name : names) {
        EXPECT_EQ(ini.ReadInteger(name, "Lesson", 0), ++n) << name;
    }
    // Plain Cyrillic names stay readable bytes in the file.
    EXPECT_NE(ReadFile(dir / "t.ini").find("[\xC8\xE2\xE0\xED]"), std::string::npos);
}

TEST(SettingsFile, WritesReplaceInPlaceAndKeepEverythingElseByteForByte) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    // The start mixes a byte order mark, CRLF and LF lines, a comment, an indented key with spaces
    // round its equals sign, a line that is no key at all and a second [ROOT].
    WriteFile(path,
              "\xEF\xBB\xBF[ROOT]\r\n; a comment\r\nfirst=1\r\n  top = 7 \r\n\r\n"
              "[User.]\nLesson=3\nweird line\n[ROOT]\nfirst=9\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("ROOT", "first", 0), 1) << "the first of duplicate sections counts";
    EXPECT_EQ(ini.ReadInteger("ROOT", "Top", 0), 7) << "key names ignore case, values are trimmed";
    // The old line "  top = 7 " becomes "  Top=8": the indent and the CRLF stay, the key takes the
    // caller's spelling, and the spaces round the equals sign and after the value go.
    ini.WriteInteger("ROOT", "Top", 8);
    // A new key goes after the last filled line of the first [ROOT], ahead of the blank line that
    // parts it from [User.].
    ini.WriteInteger("ROOT", "Left", 9);
    ini.WriteInteger("User.", "Lesson", 4);
    ini.WriteInteger("New", "x", 1);
    EXPECT_EQ(ReadFile(path),
              "\xEF\xBB\xBF[ROOT]\r\n; a comment\r\nfirst=1\r\n  Top=8\r\nLeft=9\r\n\r\n"
              "[User.]\nLesson=4\nweird line\n[ROOT]\nfirst=9\n[New]\r\nx=1\r\n")
        << "a new section takes the line ending the file starts with";
}

TEST(SettingsFile, AFileEndingInALoneCarriageReturnGetsRealLineBreaks) {
    // Found by fuzzing: new lines took the lone CR as their ending and ran into one line.
    TempDir dir;
    const std::string path = dir / "t.ini";
    struct Case {
        std::string content;
        const char* k;  // the value of k before and after
    };
    // In the third case three carriage returns follow "k=" and two are read back: the last one
    // counts as part of the line's ending, the others as value. The second case has no section A
    // at first, so k gives the default before and after the writes.
    for (const Case& c :
         {Case{"[A]\nk=v\r", "v"}, Case{"[RUse]OT]\r", "?"}, Case{"[A]\r\nk=\r\r\r", "\r\r"}}) {
        WriteFile(path, c.content);
        TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "k", "?"), c.k) << c.content;
        ini.WriteString("A", "n", "1");
        // The section name itself holds brackets and a carriage return, so it has to be told apart
        // from the raw "[RUse]OT]" line of the second case.
        ini.WriteString("S[x]\r", "Default", "2");
        EXPECT_EQ(ini.ReadString("A", "n", ""), "1") << c.content;
        EXPECT_EQ(ini.ReadString("S[x]\r", "Default", ""), "2") << c.content;
        EXPECT_EQ(ini.ReadString("A", "k", "?"), c.k) << c.content;
    }
    // The lone CR is completed to CRLF before the new line is added. A key added at the end of a
    // file without a final line break leaves it without one, while the new section below ends with
    // a break.
    WriteFile(path, "[A]\nk=v\r");
    TIniFile(path).WriteString("A", "n", "1");
    EXPECT_EQ(ReadFile(path), "[A]\nk=v\r\nn=1");
    WriteFile(path, "[A]\r\nk=v\r");
    TIniFile(path).WriteString("B", "n", "1");
    EXPECT_EQ(ReadFile(path), "[A]\r\nk=v\r\n[B]\r\nn=1\r\n");
}

TEST(SettingsFile, SectionNamesAreCaseSensitiveSoEachNameIsItsOwnProfile) {
    TempDir dir;
    TIniFile ini(dir / "t.ini");
    // Key names are matched without regard to case, section names are not. If they were, the
    // second write would turn the 1 into a 2.
    ini.WriteInteger("Ivan.", "Lesson", 1);
    ini.WriteInteger("ivan.", "Lesson", 2);
    EXPECT_EQ(ini.ReadInteger("Ivan.", "Lesson", 0), 1);
    EXPECT_EQ(ini.ReadInteger("ivan.", "Lesson", 0), 2);
}

TEST(SettingsFile, FloatsUseTheGivenSeparator) {
    TempDir dir;
    TIniFile ini(dir / "t.ini");
    ini.WriteFloat("U.", "SpeedLesson12", 123.456, ',');
    ini.WriteFloat("U.", "ErrorLesson12", 2.5, '.');
    ini.WriteFloat("U.", "SpeedLesson7", 200, ',');
    // One third comes out with 15 significant digits. The same limit keeps 123.456, which a double
    // cannot hold exactly, from showing stray digits, and 200 is written with no separator at all.
    ini.WriteFloat("U.", "SpeedLesson8", 1.0 / 3.0, ',');
    EXPECT_EQ(ini.ReadString("U.", "SpeedLesson12", ""), "123,456");
    EXPECT_EQ(ini.ReadString("U.", "ErrorLesson12", ""), "2.5");
    EXPECT_EQ(ini.ReadString("U.", "SpeedLesson7", ""), "200");
    EXPECT_EQ(ini.ReadString("U.", "SpeedLesson8", ""), "0,333333333333333");
}

TEST(SettingsFile, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    TIniFile ini(path);
    ini.WriteInteger("ROOT", "a", 1);
    // Takes the permission bits the first write gave the file; the second write has to keep them.
    const auto inodeBefore = std::filesystem::status(path).permissions();
    ini.WriteInteger("ROOT", "b", 2);
    EXPECT_EQ(std::filesystem::status(path).permissions(), inodeBefore);
    // A scratch or lock file left in the folder would raise this count above one.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST(SettingsFile, RefusedWriteRaisesUnableToWriteWithThePath) {
    TempDir dir;
    // A path whose folder is a regular file cannot be written, even by root.
    WriteFile(dir / "file", "x");
    const std::string path = dir / "file/t.ini";
    TIniFile ini(path);
    try {
        ini.WriteInteger("ROOT", "first", 1);
        FAIL() << "the write was not refused";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    // A settings path that is a folder: refused too, and the folder is untouched.
    std::filesystem::create_directory(dir / "folder.ini");
    TIniFile folder(dir / "folder.ini");
    EXPECT_THROW(folder.WriteString("ROOT", "Default", "x"), SettingsWriteError);
    // Reading is milder than writing here: a folder at the path gives the default and throws
    // nothing.
    EXPECT_EQ(folder.ReadInteger("ROOT", "first", 5), 5);
}

TEST(SettingsFile, AFileItsOwnerMadeReadOnlyIsNeverReplaced) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    WriteFile(path, "[ROOT]\nfirst=1\n");
    // Mode 0444 does not stop root from opening the file for writing, and replacing a file by
    // rename depends on the folder's permissions, so the refusal has to come from looking at the
    // file's own mode.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    struct stat before {};
    ::stat(path.c_str(), &before);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("ROOT", "first", 0), 1);
    try {
        ini.WriteInteger("ROOT", "Top", 7);
        FAIL() << "a read-only settings file was written";
    } catch (const SettingsWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    }
    struct stat after {};
    ::stat(path.c_str(), &after);
    // Equal bytes alone would not rule out a replacement by an identical copy; the unchanged inode
    // number does.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(ReadFile(path), "[ROOT]\nfirst=1\n");
}

TEST(SettingsFile, AReplacedFileKeepsItsModeAndGroup) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    WriteFile(path, "[ROOT]\nfirst=1\n");
    ::chmod(path.c_str(), 0640);
    // An owner of -1 leaves the owner as it is and changes just the group. Mode 0640 and this
    // group both differ from what a newly made file would get, so the checks below fail unless the
    // write carries them over.
    ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), 65534), 0) << "tests run as root";
    TIniFile(path).WriteInteger("ROOT", "Top", 7);
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// The settings are the learner's own: a file and folders the program makes are owner-only.
TEST(SettingsFile, ANewFileAndItsFoldersAreTheOwnersAlone) {
    TempDir dir;
    const std::string path = dir / "config/tappalundo/t.ini";
    // A umask of 0022 would let 0644 files and 0755 folders through, so the 0600 and 0700 below
    // must come from the program itself. The umask belongs to the whole process, hence it is put
    // back before the checks.
    const mode_t umask = ::umask(0022);
    TIniFile(path).WriteInteger("ROOT", "first", 1);
    ::umask(umask);
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ::stat((dir / "config/tappalundo").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
}

// An export either replaces the file whole or leaves it as it was, with no scratch file behind.
TEST(AtomicFile, AFileIsReplacedWholeOrNotAtAll) {
    TempDir dir;
    const std::string path = dir / "h.csv";
    WriteFile(path, "old");
    EXPECT_TRUE(WriteFileAtomically(path, "new, longer"));
    EXPECT_EQ(ReadFile(path), "new, longer");
    // Missing folders are not created here, unlike for a settings write, and errno still tells the
    // reason after the return.
    EXPECT_FALSE(WriteFileAtomically(dir / "no/such/folder.csv", "x"));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(WriteFileAtomically(dir / "h.csv/inside", "x")) << "a file is no folder";
    EXPECT_EQ(ReadFile(path), "new, longer");
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "h.csv");
}

TEST(SettingsFile, AnEditReadsAndWritesSeveralKeysInOneStep) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    WriteFile(path, "[P]\nLesson=2\n");
    TIniFile ini(path);
    int seen = 0;
    ini.Edit([&](IniEdit& e) {
        seen = e.ReadInteger("P", "Lesson", 0);
        e.WriteFloat("P", "SpeedLesson2", 61.5, ',');
        e.WriteInteger("P", "Lesson", seen + 1);
        EXPECT_EQ(e.ReadInteger("P", "Lesson", 0), 3) << "an edit reads its own writes";
    });
    EXPECT_EQ(seen, 2);
    // Lesson is changed on the line it already had, so the new SpeedLesson2 line follows it
    // although the edit wrote that key first.
    EXPECT_EQ(ReadFile(path), "[P]\nLesson=3\nSpeedLesson2=61,5\n");
    // An edit that writes nothing leaves the file alone.
    struct stat before {};
    ::stat(path.c_str(), &before);
    ini.Edit([](IniEdit& e) { e.ReadString("P", "x", ""); });
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
}

TEST(SettingsFile, ALargeFileIsReadAgainWheneverItChanges) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    std::string big = "[ROOT]\nDefault=p5000.\n";
    for (int i = 0; i < 10000; ++i) {
        // Lessons run from 1 to 54; for p5000. it is 5000 % 54 + 1 = 33, which the 9 written below
        // cannot be mistaken for.
        big += "[p" + std::to_string(i) + ".]\nLesson=" + std::to_string(i % 54 + 1) + "\n";
    }
    WriteFile(path, big);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("p5000.", "Lesson", 0), 5000 % 54 + 1);
    // The write goes through a second object, so ini has to notice the change from the file
    // itself.
    TIniFile(path).WriteInteger("p5000.", "Lesson", 9);  // another copy of the program
    EXPECT_EQ(ini.ReadInteger("p5000.", "Lesson", 0), 9);
    WriteFile(path, big + "[late]\nx=1\n");  // an editor writing the file in place
    EXPECT_EQ(ini.ReadInteger("late", "x", 0), 1);
    // The rewrite dropped the 9 along with the rest of the old content, so the value is 33 again.
    EXPECT_EQ(ini.ReadInteger("p5000.", "Lesson", 0), 5000 % 54 + 1);
    std::filesystem::remove(path);
    // With the file gone, nothing remembered from earlier reads may answer; the default does.
    EXPECT_EQ(ini.ReadInteger("late", "x", 0), 0);
}

TEST(SettingsFile, TwoProcessesWritingAtOnceLoseNothing) {
    TempDir dir;
    const std::string path = dir / "t.ini";
    constexpr int kWrites = 60;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = ::fork();
        // The child leaves through _exit, so it neither runs on into the parent's checks nor
        // repeats the test runner's exit handlers and buffered output.
        if (children[child] == 0) {
            TIniFile ini(path);
            for (int i = 0; i < kWrites; ++i) {
                // The children use separate sections but rewrite the same file. Without a lock
                // held from read to replacement, one could put back a copy that lacks the other's
                // latest key.
                ini.WriteInteger(Numbered("P", child), Numbered("k", i), i);
            }
            ::_exit(0);
        }
    }
    for (const pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TIniFile ini(path);
    for (int child = 0; child < 2; ++child) {
        // The default -1 is never written, so a lost key differs from k0, whose stored value is 0.
        for (int i = 0; i < kWrites; ++i) {
            EXPECT_EQ(ini.ReadInteger(Numbered("P", child), Numbered("k", i), -1), i);
        }
    }
}

TEST(SettingsPath, BesideTheProgramNamedAfterIt) {
    // The last dot of the file name starts the extension; dots in folder names do not count, and
    // "c.d.e" loses just ".e".
    EXPECT_EQ(SettingsPathBeside("/opt/tappa.1.0/tappalundo"), "/opt/tappa.1.0/tappalundo.ini");
    EXPECT_EQ(SettingsPathBeside("/opt/v2.5/tappalundo.exe"), "/opt/v2.5/tappalundo.ini");
    EXPECT_EQ(SettingsPathBeside("/a.b/c.d.e"), "/a.b/c.d.ini");
    EXPECT_EQ(HistoryPathBeside("/opt/v2.5/tappalundo.ini"), "/opt/v2.5/tappalundo.sqlite");
    EXPECT_EQ(HistoryPathFor("/opt/v2.5/tappalundo.ini"),
              "/opt/v2.5/.tappalundo-history/tappalundo.sqlite");
    EXPECT_EQ(HistoryPathFor("t.ini"), ".t-history/t.sqlite");
}

TEST(SettingsPath, UnwritableProgramFolderWithoutASettingsFileFallsBackToTheConfigFolder) {
    TempDir dir;
    // The temporary folder is writable, so the file goes beside the program. Otherwise the second
    // argument names the config folder, and when that is empty .config under the home folder takes
    // its place.
    EXPECT_EQ(ChooseSettingsPlace(dir / "tappalundo", "", "/home/u").path, dir / "tappalundo.ini");
    EXPECT_EQ(ChooseSettingsPlace("/nonexistent/bin/tappalundo", "/cfg", "/home/u").path,
              "/cfg/tappalundo/tappalundo.ini");
    EXPECT_EQ(ChooseSettingsPlace("/nonexistent/bin/tappalundo", "", "/home/u").path,
              "/home/u/.config/tappalundo/tappalundo.ini");
    // Installed with the system: each user's own, even the administrator's, who may write
    // in /usr/bin.
    EXPECT_EQ(ChooseSettingsPlace("/usr/bin/tappalundo", "/cfg", "/root").path,
              "/cfg/tappalundo/tappalundo.ini");
}

TEST(ProfileKey, DigestKeyAndDisplayName) {
    // An empty password gives an empty digest, not the hash of empty text, which is why a profile
    // without a password has a key ending in its dot. Other passwords give SHA-256 in lower-case
    // hex.
    EXPECT_EQ(PasswordDigest(""), "");
    EXPECT_EQ(PasswordDigest("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(MakeProfileKey("Ivan", ""), "Ivan.");
    EXPECT_EQ(MakeProfileKey("Ivan", "abc"),
              "Ivan.ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(DisplayName("Ivan."), "Ivan");
    // The display name ends at the first dot, so a name that contains one is shown cut short; a
    // key without a dot is shown whole.
    EXPECT_EQ(DisplayName(MakeProfileKey("I.van", "x")), "I");
    EXPECT_EQ(DisplayName("nodot"), "nodot");
}

// Names and passwords come in UTF-8; a password's digest is of its Windows-1251 bytes, which
// the keys of every settings file were made of.
TEST(ProfileKey, ACyrillicPasswordIsDigestedInWindows1251) {
    // The password is 12 bytes in UTF-8 and 6 in Windows-1251, so hashing it unconverted would
    // give another key. The name part of the key stays in UTF-8.
    EXPECT_EQ(MakeProfileKey("Иван", "пароль"),
              "Иван.a5c3436d827b45765a53b36a6b569d83c132565dfd38841c3e540f5f1c2f02d0");
    EXPECT_EQ(DisplayName(MakeProfileKey("Иван", "пароль")), "Иван");
}

}  // namespace
