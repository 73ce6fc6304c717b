/*
 * Checks the courses built from embedded data files, and the reader that turns such a file into a
 * course. The embedded texts are compared with a table of lengths and digests, and then the
 * lookups by id and by index must agree on the same course objects. The reader is also run on
 * small files written out here: a good one shows how lines become a lesson, and faulty ones show
 * which message and line number come back. The reader's lessons are UTF-8, while the text a course
 * hands out is compared as Windows-1251 bytes.
 */
#include "lessons/course_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fakes/courses.h"
#include "lessons/course.h"
#include "lessons/course_data.h"
#include "profiles/profile_key.h"
#include "text/cp1251.h"

namespace {

// Every lesson of the two courses as their texts were before they became data files: the
// length and SHA-256 of its Windows-1251 bytes.
struct Fingerprint {
    // The id CourseById takes.
    const char* course;
    int lesson;
    // Counted in bytes; Windows-1251 has one byte for each character, Cyrillic ones included.
    std::size_t length;
    // In lower-case hex, since it is compared as a string with what PasswordDigest returns.
    const char* sha256;
};

// A lesson changed on purpose needs its new length and digest here, and a lesson added needs a
// row: the rows of a course are also counted against its LessonCount. The last lesson of each
// course is a short one, 98 and 78 bytes.
constexpr Fingerprint kBefore[] = {
    {"ru", 1, 449, "70f57fa28fa94cce57781c33c2f10c4ca1ff85cc3320e8ceefde7b678ebfe195"},
    {"ru", 2, 439, "dd5a69f0e16b50ff4cba43879b20d3ce98a8050b14e4ccffb4f890094aa34a7b"},
    {"ru", 3, 443, "0dce7cdbfa46799c4a88378f97f1edad3e90a1336993cd852e1b2550d3ca7e18"},
    {"ru", 4, 441, "7451d24d71b151537a5b172c8d963dff3a4103a008e720a755ef175b8693cd1d"},
    {"ru", 5, 440, "6e5121a5850bc9c9de1a536fa058a9ae48a5556d49f908ad72d3941f80d52b3c"},
    {"ru", 6, 430, "5f4cccc6df18f137033df849fc2ed0825ef2618bf85344ded808484614f7571b"},
    {"ru", 7, 424, "8cf934b35bb0820d637c55713680d8c41194b38322143cf6c90998a3c8473dd7"},
    {"ru", 8, 438, "1286a8daf9f8542500e0510a595ca335d23408f318e404881af47bc165597dc1"},
    {"ru", 9, 437, "5cd6942a18076af27873a13f5af642241b8a4c80e929c737a5422101126f32c0"},
    {"ru", 10, 443, "83ec93fb38f0fe35e5c921c9340a5415c1c9b8e8a2af5f3edcd8507f9c5d11b8"},
    {"ru", 11, 436, "2be0b30e04834441f06e75cd8c9a7cdfbfeef0188e4c8f8de19b6fa01480a590"},
    {"ru", 12, 432, "bce484c486c5706ce64f34da91f5bc403daa9ecc803f01ae032dc2cb4f385bc9"},
    {"ru", 13, 436, "c8c03ffb7addce3d588f01117ae142f5dbbaabec7433c731afd32470a76ae64d"},
    {"ru", 14, 443, "cdde60149fa3a0603a1c082d858104aa5fd650a8900421f96e03e18ffc64da76"},
    {"ru", 15, 450, "44b984c5f5e186e2b339734e0f32221007cc8bdad0ab785af44b18a9a0da7157"},
    {"ru", 16, 438, "980668a14390e7c7e4c778b75354af66bf6d200b0691f65ccb6c5786e27a5edd"},
    {"ru", 17, 444, "fbd9f04ad87749c236811028437ab785fd272cd92e20cb993fd1a7e41e1e8ab8"},
    {"ru", 18, 436, "d3df7459d738ffef1f1eaa0a5d669d084391f84cd52b493d52a7fa47d3e2a032"},
    {"ru", 19, 443, "a7b3091bafd361f0c26eec416a0658e2aa73ed47fc7432104866280d1118da77"},
    {"ru", 20, 438, "d8602b1e955c0a430c23ccf7161336d91b62bf379cc0324d5a59db022f5726cf"},
    {"ru", 21, 443, "17968c6c1089c354e174e2ace545380877bbd1ef6acce23c9e4f4b71cd23131c"},
    {"ru", 22, 436, "b6a3487cbf2fce0cdc94eacae59fdf1fad7504a2fc382df6ba928068dc034a67"},
    {"ru", 23, 447, "a1367909684155b43ff6858de81019c704bf2ec5589976233827a271128d1e37"},
    {"ru", 24, 459, "f38ee2624e7135a832252cde506023a8b6203516a47b57b0bc25544590c3e300"},
    {"ru", 25, 439, "f873f36fb6a9fbc71de67aa60fd5337c5438d9f6ac762484352bbdb040d63944"},
    {"ru", 26, 432, "ba50cc34e8eb840511d165ebd6ba7e77d4adcf6ef149ad6087a0c4b418774267"},
    {"ru", 27, 434, "408bbd57e56c5a9ff7681c8d0fe1a74c043702e44d255883c39004ba922df9ac"},
    {"ru", 28, 434, "8b47993e47bcda9ccf29764aef463f9dced4dd2467c73c76701f688e3a39f1fc"},
    {"ru", 29, 431, "a561f36bfb75863e33fd238341c80209c01651b3ec7a2bc2337887ff42b89031"},
    {"ru", 30, 435, "f5756338e09545803bb1b548292c9f74f7689b190184ee7c60aa2014f335f16d"},
    {"ru", 31, 445, "e01c37081cdad26427904ffcef985b2e67999fd8a228c88dd340211d74af5b86"},
    {"ru", 32, 432, "d648c15f8258ec3df69594b8bf94a145dc8b950ca08365f9b9ba3c2fb8a0a070"},
    {"ru", 33, 439, "617f6b9fff5fddf3f181490680c5b12f97e8140ad3f5e40a4c9a8063391f8290"},
    {"ru", 34, 440, "5193ed3590532fa7aa51f0324bceab0ffcdcd3ac045b2fa7d532499862584f6b"},
    {"ru", 35, 453, "05aa12baecab9686b4739791064b8f34003325f023c8e3cea8aaaf0a53a4db53"},
    {"ru", 36, 436, "9ab3f94daa5a82169622b4f99254b9686e2ed88f51ea3cc18f8609d2f91314a1"},
    {"ru", 37, 431, "76b62389d3563f6d0c7d79617a586be7ddf836da77b8c584a6c468aa0cf8ef3e"},
    {"ru", 38, 431, "a6eb3bcafb10a22f2cc163b050efe4aca1f5a9892e896cd2b80db5c7c6f9e963"},
    {"ru", 39, 430, "9d071c6294ce9e7ef84338b4761523d47c8d8cc1be598ef7dd69d02333da02ba"},
    {"ru", 40, 454, "cbfbdb72dc4fedb919348d0db36ea022e60bfb4f2bb17223fe907eae9c4280d1"},
    {"ru", 41, 452, "d01f1fde94ad8fc88bf2ff6b4a87aeba2a24e2cea8bc947691fcadcb749164fb"},
    {"ru", 42, 438, "9cf99549abc4333dd1f7e5d2bfc3073963bdddd6383683d7c8eca6bb8e1eba77"},
    {"ru", 43, 445, "f7149398408bf9381bc9cbcdddf8df65cf4185a9aa18e99da776164bb7e2bfde"},
    {"ru", 44, 446, "d000601f74ac5bdbe1cabe6bc430856b1849b3e478f98b6056420a1990af1aab"},
    {"ru", 45, 456, "40dabdb7eae00ae72351602b06db6693f37261ad0d11edc28e77d23bc6c64363"},
    {"ru", 46, 449, "fa3303a08c2aa75e0008876c6fb2b39029b9f9de67d50281462a1a13da40ec19"},
    {"ru", 47, 447, "faa5cc0889b3ccfaba14d6abb0712c28a4eb40c1146ae083a62c78d9a531cb9d"},
    {"ru", 48, 435, "febfc78f8966540e93c24bfbc95ba8a16adcd358b7fcb5851535f7f8b80eb71d"},
    {"ru", 49, 461, "2db5bdcd35a1b680344fc3573fd2616de83b5815c948293a4c5f1b01c2e395a2"},
    {"ru", 50, 439, "fabea067f33c38712ada95a793375bef0679e45e381053294c4943150150b4a4"},
    {"ru", 51, 453, "763d018a553e2bbf345938f4e67e693a0976aa68fac7402a08b6da4f1974e210"},
    {"ru", 52, 444, "ad74b67bae34b8216a2f15d10ded606b4fc296255c0e7dba085c8ffd3707517f"},
    {"ru", 53, 437, "5d5eeed19d72d4c9ca083e3917b24605a3e0932a2fadca3206d53cfda9fb36a8"},
    {"ru", 54, 98, "513bbefaee9ab0eae130ae68386f816208a56a16c01044ee94da20113207f15e"},
    {"en", 1, 423, "0a72a655f87b4102d18865db3ec5e59fa3b42631a97d56b53f64fe5816e2f45e"},
    {"en", 2, 425, "b6383e50de9dfce284e2b22dd58494aa9be5aa5100c754ecc91c5252b2dc54fa"},
    {"en", 3, 424, "b43d73f5ea393f61431e7b625b484ed466bcb98744d5cb429458b9dbd4cfde3e"},
    {"en", 4, 424, "fc8a591d8e5c62039bc0771dbe8049312d5f60bf307b277bbf1d90493a37e63d"},
    {"en", 5, 425, "9f40d9f07c530c5cf0ee1a55f647ef69191763191916bf54dc6d07c3d4795cb5"},
    {"en", 6, 429, "596957f564c4ee0e1b4b2761f5c8aa0c8f8b791cdae9dc18c38303183741b84a"},
    {"en", 7, 430, "1f6774ba7e2178be2f8075ab02f04f51f056b23b3402ffb731dfeaffb4795e2f"},
    {"en", 8, 434, "4570d8dc7884dc1c384f11ceb24cc29ab3e40334f67cb6a54fb08894e9cefa3e"},
    {"en", 9, 427, "c9a8242f65d51c5e672c9ce50554fabd71c0b8f4b4acadd94eeadf8479c48912"},
    {"en", 10, 427, "a1e9924e4005fda7b4687e2b739ecfa2aecfc3bbabbecf02dd62b62977b0d332"},
    {"en", 11, 428, "6cc8e63935d183cff880a79b9609f5758f0d761ad93258a6b036059f8d71a059"},
    {"en", 12, 427, "299c42c3047d3b6f19311202a6ecd87c09b870e16d8d6624bd8d56fa6cc3833e"},
    {"en", 13, 427, "f83df359c11566aee976e94405257c912e0701d55207b93ae0b057efb17cf539"},
    {"en", 14, 428, "05a9b94524f1b2d9ec54b1dcdb07799c2e0d1a96ece795a9f391f6e4f8e7331c"},
    {"en", 15, 425, "58ce8199b9b322ed452241e860eea25ab6f97c077943cdf315dbda698fe7cabb"},
    {"en", 16, 432, "b7685d1d3f8fd5eb92a57d9dd14fa925dc50397e61c7e9a0cf37cb76cefa8835"},
    {"en", 17, 424, "de101851cb8ec6fcf62da5bd1f2d9bafe7410753099434567ff419b246bf55bb"},
    {"en", 18, 432, "db898d66407afe6dbf41bd84675ad224569fad6cecd189a2894f3d35fdd2a44a"},
    {"en", 19, 428, "759273422a03c120b0932b96dde12eb553856492a24170be3d3c28251e2f610c"},
    {"en", 20, 435, "2d5a70afb3447a76f75ec9aff6aa5ea78e3a35a6590b4c2ab5ed6a764255b36b"},
    {"en", 21, 432, "c5606dd893f02c602f6248d28f1dbab4b34f430faff217115ec518be9fb041d7"},
    {"en", 22, 436, "8988f8da1f44d34737994f0c3477cae09a051c9b03e75dd585f4aa9fc4fe1161"},
    {"en", 23, 430, "435c2d343ad7cd95d34676b33cb08008b42391e4d64dd74c3e93714f957d03ca"},
    {"en", 24, 435, "a67bb6b5bb3b70923dfc2f2bf8c351e78bb4a48b059d1633387243bc1714fe96"},
    {"en", 25, 432, "3b75142bc1ba6bff4067bb8b4b1b35984245724da839704100366af089970ac8"},
    {"en", 26, 435, "8a52f45f2a6ffade5808030fa7dce3fc11626983320b5584cacdf288ff340307"},
    {"en", 27, 427, "00d23f5dc157ac11a193ea032cb29bdcf18ae7e54f211f340d1228c00c046e99"},
    {"en", 28, 442, "fb43ae8172ca4eb77598337964ff8df99167f5ae7f88ce8a2f1d8f0ca8f4aa90"},
    {"en", 29, 427, "c694bf1c79d4d3c1dfd3e84d9a78fd4e787e676d58da3b61ad2e5023464a1ce7"},
    {"en", 30, 78, "542515b9d8cc30a548494ad7bdcfe3828904fbdb9e8b994fcf92fb5ff1eee6c7"},
};

// The lesson counts are compared first, because the loop over the table would pass by a lesson
// that has no row.
TEST(CourseFiles, EveryLessonIsByteForByteTheTextItWasBefore) {
    for (const char* id : {"ru", "en"}) {
        int count = 0;
        // The comparison adds 1 for a row of this course and 0 for another, which gives 54 for
        // "ru" and 30 for "en". The string_view makes it compare the characters and not the two
        // pointers.
        for (const Fingerprint& f : kBefore) count += std::string_view(f.course) == id;
        // Fatal, because the next line dereferences the result.
        ASSERT_NE(CourseById(id), nullptr) << id;
        EXPECT_EQ(CourseById(id)->LessonCount(), count) << id;
    }
    for (const Fingerprint& f : kBefore) {
        const std::string& text = CourseById(f.course)->Text(f.lesson);
        // The digest alone would only say that a text differs; the length next to it shows whether
        // something was added or lost.
        EXPECT_EQ(text.size(), f.length) << f.course << " " << f.lesson;
        // PasswordDigest is borrowed from the profiles as a plain SHA-256 of the bytes it is
        // given.
        EXPECT_EQ(PasswordDigest(text), f.sha256) << f.course << " " << f.lesson;
    }
}

// Files and courses are matched by position, so the order of CourseFiles is also the order of
// CourseAt.
TEST(CourseFiles, EveryEmbeddedFileReadsAndIsOfferedOnceTheRussianFirst) {
    const std::vector<std::string_view> files = CourseFiles();
    // Fatal, because CourseAt answers an index out of range with the first course: with unequal
    // counts the loop would compare files with the wrong course.
    ASSERT_EQ(static_cast<int>(files.size()), CourseCount());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReadCourse read = ReadCourseFile(files[i]);
        EXPECT_EQ(read.error, "") << i;
        EXPECT_EQ(CourseAt(static_cast<int>(i)).Id(), read.course.id);
        // insert reports false for an id already in the set, that is, for two files with the same
        // id.
        EXPECT_TRUE(ids.insert(read.course.id).second) << read.course.id;
        // The addresses are compared: both lookups must lead to one object and not to equal
        // copies.
        EXPECT_EQ(CourseById(read.course.id), &CourseAt(static_cast<int>(i)));
    }
    // The first place matters beyond the order on offer, since the first course is also the one a
    // wrong index falls back to.
    EXPECT_EQ(CourseAt(0).Id(), "ru");
    // An unknown id gives null, unlike an unknown index, so callers of CourseById have to check.
    EXPECT_EQ(CourseById("fr"), nullptr);
    EXPECT_EQ(&CourseAt(-1), &CourseAt(0));
    // CourseCount() is one past the last index, the nearest wrong one on that side, as -1 is on
    // the other.
    EXPECT_EQ(&CourseAt(CourseCount()), &CourseAt(0));
}

// The names and captions are compared whole, with the language each is written in and the key
// named in the English course's caption.
TEST(CourseFiles, TheTwoCoursesKeepTheirNamesAndMenuCaptions) {
    EXPECT_EQ(RussianCourse().Name(), "Русский, ЙЦУКЕН");
    EXPECT_EQ(RussianCourse().MenuCaption(), "Русский курс");
    EXPECT_EQ(EnglishCourse().Name(), "English (US)");
    EXPECT_EQ(EnglishCourse().MenuCaption(), "Английский курс (F4)");
}

// A small course of its own, Ukrainian letters included.
constexpr std::string_view kFixture =
    "# a comment\n"
    "id: uk\n"
    "name: Украинский курс\n"
    "layout: ua\n"
    "== 1\n"
    "їжак ґанок\n"
    "# a comment inside a lesson\n"
    "єнот і\n"
    "\n"
    "== 2\r\n"
    "line ending in a space \n"
    "after it\n"
    "== 3\n"
    "the closing note   \n";

// The fixture puts comments, an empty line, a carriage return and spaces at line ends into three
// short lessons, so each expectation below shows what the reader keeps and what it drops.
TEST(CourseFiles, LinesOfALessonJoinWithOneSpaceKeepingTheirOwnSpaces) {
    const ReadCourse read = ReadCourseFile(kFixture);
    // Fatal: the fields and lessons below mean something only if the file was accepted.
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.course.id, "uk");
    EXPECT_EQ(read.course.name, "Украинский курс");
    // The fixture has no menu line. That is no fault, and the caption stays empty.
    EXPECT_EQ(read.course.menu, "");
    EXPECT_EQ(read.course.layout, "ua");
    ASSERT_EQ(read.course.lessons.size(), 3u);
    // Two lines joined by one space. The comment between them and the empty line after them leave
    // no trace, not even a second space.
    EXPECT_EQ(read.course.lessons[0], "їжак ґанок єнот і");
    // The first line ends in a space of its own and joining adds another, hence two before
    // "after". This lesson's heading ends in a carriage return and still counts as number 2.
    EXPECT_EQ(read.course.lessons[1], "line ending in a space  after it");
    // The three spaces at the end of the last line stay, and nothing is added after the last line.
    EXPECT_EQ(read.course.lessons[2], "the closing note   ");
    // The lesson has 14 letters and 3 spaces: 31 bytes in UTF-8, 17 after the conversion. The
    // letters that Ukrainian has and Russian lacks must have a place in Windows-1251 too, or the
    // lesson could not be stored.
    EXPECT_EQ(Utf8ToCp1251(read.course.lessons[0]),
              "\xBF\xE6\xE0\xEA \xB4\xE0\xED\xEE\xEA "
              "\xBA\xED\xEE\xF2 \xB3");
}

// Each file has one fault, or none in the last case, and the whole message is compared, line
// number included. A change to the wording or to the moment a fault is noticed shows up here.
TEST(CourseFiles, AFaultyFileIsRefusedWithItsFirstFault) {
    const std::string tooLong = "id: x\nname: X\nlayout: us\n== 1\n" + std::string(514, 'a') + "\n";
    const std::string fits = "id: x\nname: X\nlayout: us\n== 1\n" + std::string(513, 'a') + "\n";
    struct Case {
        std::string file;
        // Empty for a file that must be accepted.
        std::string error;
    };
    for (const Case& c : {
             // A header without a layout and a file without lessons are both reported with the
             // number of the file's last line, 4 and 3 here. A heading out of turn and one that is
             // no number get the same message, which names the lesson that was due.
             Case{"id: x\nname: X\n== 1\na\n",
                  "line 4: the header needs «id:», «name:» and «layout:»"},
             Case{"id: x\nname: X\nlayout: us\n", "line 3: no lesson"},
             Case{"id: x\nname: X\nlayout: us\n== 2\na\n", "line 4: lesson 1 expected"},
             Case{"id: x\nname: X\nlayout: us\n== 1\na\n== 3\nb\n", "line 6: lesson 2 expected"},
             Case{"id: x\nname: X\nlayout: us\n== one\na\n", "line 4: lesson 1 expected"},
             Case{"id: x\nid: y\nname: X\nlayout: us\n== 1\na\n", "line 2: «id:» given twice"},
             Case{"id: x\nname: X\nlayout: us\nstray\n== 1\na\n",
                  "line 4: neither a header line nor a lesson"},
             Case{"id: x\nname: X\nlayout: us\n== 1\n日本\n== 2\nb\n",
                  "line 6: lesson 1 a character Windows-1251 lacks"},
             Case{"id: x\nname: X\nlayout: us\n== 1\n\n== 2\nb\n", "line 6: lesson 1 empty"},
             Case{tooLong, "line 5: lesson 1 longer than its slot"},
             Case{fits, ""},
         }) {
        // The message shows the first 60 bytes of the file, enough to tell the cases apart without
        // printing the 500 letters of the longest ones.
        EXPECT_EQ(ReadCourseFile(c.file).error, c.error) << c.file.substr(0, 60);
    }
}

}  // namespace
