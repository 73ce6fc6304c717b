/*
 * Holds the English lessons as compile-time text and hands them out by lesson number as
 * std::string references. The table is checked during compilation to be printable ASCII, which has
 * the same bytes in UTF-8 and Windows-1251, so no conversion step is needed. On the first call
 * EnglishLessonText() copies the whole table into strings that live as long as the program; later
 * calls only pick one. Lesson numbers start at 1 while the table starts at 0, and the copy is
 * where the two are brought together.
 */
#include "lessons/english_lesson_texts.h"

#include <array>
#include <string_view>

namespace {

// Lesson n is at index n - 1. The drills alternate pairs of common words from
// data/words/en.txt; the sentences are the course's own.
constexpr std::array<std::string_view, kEnglishLessonCount> kLessons = {
    // 1: the eight home keys as letter groups, each hand on its own
    "asdfdsa jkl;lkj asdfdsa jkl;lkj asdfdsa jkl;lkj asdfdsa jkl;lkj asdfdsa fdsasdf ;lkjkl; "
    "fdsasdf ;lkjkl; fdsasdf ;lkjkl; fdsasdf ;lkjkl; fdsasdf asdf jkl; asdf jkl; asdf jkl; asdf "
    "jkl; asdf jkl; asdf jkl; asdf jkl; asdf fdsa ;lkj fdsa ;lkj fdsa ;lkj fdsa ;lkj fdsa ;lkj "
    "fdsa ;lkj fdsa ;lkj fdsa dfas kl;j dfas kl;j dfas kl;j dfas kl;j dfas kl;j dfas kl;j dfas "
    "sadf lkj; sadf lkj; sadf lkj; sadf lkj; sadf lkj; sadf lkj; sadf",
    // 2: words of the home-row letters, closing with a few words
    "as ad as ad as ad as ad as ad as ad as ad as ad as ad as ad as all fall all fall all fall "
    "all fall all fall all fall all fall all fall all fall all ask add ask add ask add ask add "
    "ask add ask add ask add ask add ask add ask add ask sad lad sad lad sad lad sad lad sad "
    "lad sad lad sad lad sad lad sad lad sad lad sad dad falls dad falls dad falls dad falls "
    "dad falls dad falls dad falls dad falls dad falls dad ask dad add all",
    // 3: new: e and i, the middle fingers on the top row
    "if is if is if is if is if is if is if is if is if is if lie lid lie lid lie lid lie lid "
    "lie lid lie lid lie lid lie lid lie lid lie like life like life like life like life like "
    "life like life like life like side idea side idea side idea side idea side idea side idea "
    "side idea side file field file field file field file field file field file field file said "
    "skill said skill said skill said skill said skill said skill said",
    // 4: words with e and i
    "feel seek feel seek feel seek feel seek feel seek feel seek feel seek feel kids desk kids "
    "desk kids desk kids desk kids desk kids desk kids desk kids lake ideal lake ideal lake "
    "ideal lake ideal lake ideal lake fields flies fields flies fields flies fields flies "
    "fields flies fields asked failed asked failed asked failed asked failed asked failed asked "
    "ladies skies ladies skies ladies skies ladies skies ladies skies ladies",
    // 5: new: r and u, the index fingers on the top row
    "us fur us fur us fur us fur us fur us fur us fur us fur us fur us sure read sure read sure "
    "read sure read sure read sure read sure read sure rule red rule red rule red rule red rule "
    "red rule red rule red rule user rules user rules user rules user rules user rules user "
    "rules user fear full fear full fear full fear full fear full fear full fear full fear dull "
    "dress dull dress dull dress dull dress dull dress dull dress dull",
    // 6: longer words with r and u
    "usual issue usual issue usual issue usual issue usual issue usual issue usual issue usual "
    "useful failure useful failure useful failure useful failure useful failure useful reader "
    "leader reader leader reader leader reader leader reader leader reader leader reader refuse "
    "release refuse release refuse release refuse release refuse release refuse afraid dread "
    "afraid dread afraid dread afraid dread afraid dread afraid dread afraid",
    // 7: new: g and h, the inner home-row keys
    "he she he she he she he she he she he she he she he she he she he had has had has had has "
    "had has had has had has had has had has had has had age egg age egg age egg age egg age "
    "egg age egg age egg age egg age egg age high huge high huge high huge high huge high huge "
    "high huge high huge high her here her here her here her here her here her here her here "
    "her girl glass girl glass girl glass girl glass girl glass girl glass girl",
    // 8: words with g and h
    "flag grass flag grass flag grass flag grass flag grass flag grass flag judge legal judge "
    "legal judge legal judge legal judge legal judge legal judge laugh shell laugh shell laugh "
    "shell laugh shell laugh shell laugh shell laugh guess guard guess guard guess guard guess "
    "guard guess guard guess fresh agreed fresh agreed fresh agreed fresh agreed fresh agreed "
    "fresh sugar figure sugar figure sugar figure sugar figure sugar figure sugar",
    // 9: new: t and y, the inner top-row keys
    "the they the they the they the they the they the they the they the yet try yet try yet try "
    "yet try yet try yet try yet try yet try yet try yet day say day say day say day say day "
    "say day say day say day say day say day its that its that its that its that its that its "
    "that its that its true tree true tree true tree true tree true tree true tree true tree "
    "true key eyes key eyes key eyes key eyes key eyes key eyes key eyes key",
    // 10: long words of all letters so far
    "earth truth earth truth earth truth earth truth earth truth earth truth earth father "
    "rather father rather father rather father rather father rather father rather father "
    "already usually already usually already usually already usually already usually already "
    "greatest hardest greatest hardest greatest hardest greatest hardest greatest yesterday yet "
    "yesterday yet yesterday yet yesterday yet yesterday yet yesterday yet yesterday",
    // 11: new: o and w, the ring fingers on the top row
    "to of to of to of to of to of to of to of to of to of to so do so do so do so do so do so "
    "do so do so do so do so who how who how who how who how who how who how who how who how "
    "who how who work word work word work word work word work word work word work word work "
    "word work world would world would world would world would world would world would world "
    "low slow low slow low slow low slow low slow low slow low slow low slow low",
    // 12: longer words with o and w
    "water house water house water house water house water house water house water always "
    "without always without always without always without always without always follow yellow "
    "follow yellow follow yellow follow yellow follow yellow follow yellow follow yourself "
    "together yourself together yourself together yourself together yourself together yourself "
    "whose worth whose worth whose worth whose worth whose worth whose worth whose",
    // 13: new: p and q, the little fingers on the top row
    "up put up put up put up put up put up put up put up put up pay play pay play pay play pay "
    "play pay play pay play pay play pay quit quite quit quite quit quite quit quite quit quite "
    "quit quite quit type hope type hope type hope type hope type hope type hope type hope type "
    "quiet equal quiet equal quiet equal quiet equal quiet equal quiet equal quiet queue quote "
    "queue quote queue quote queue quote queue quote queue quote queue",
    // 14: longer words with p and q
    "happy paper happy paper happy paper happy paper happy paper happy paper happy proper "
    "support proper support proper support proper support proper support proper quality request "
    "quality request quality request quality request quality request quality people purpose "
    "people purpose people purpose people purpose people purpose people opposite property "
    "opposite property opposite property opposite property opposite property opposite",
    // 15: new: n and m, the index fingers on the bottom row
    "in on in on in on in on in on in on in on in on in on in me my me my me my me my me my me "
    "my me my me my me my me an and an and an and an and an and an and an and an and an and an "
    "man men man men man men man men man men man men man men man men man men man time home time "
    "home time home time home time home time home time home time home time name mind name mind "
    "name mind name mind name mind name mind name mind name mind name",
    // 16: longer words with n and m
    "human woman human woman human woman human woman human woman human woman human money enough "
    "money enough money enough money enough money enough money enough money person system "
    "person system person system person system person system person system person minute "
    "morning minute morning minute morning minute morning minute morning minute nothing "
    "something nothing something nothing something nothing something nothing something nothing",
    // 17: new: v and b, the inner bottom-row keys of the left hand
    "be by be by be by be by be by be by be by be by be by be but bad but bad but bad but bad "
    "but bad but bad but bad but bad but very even very even very even very even very even very "
    "even very even very have give have give have give have give have give have give have give "
    "have love live love live love live love live love live love live love live love book body "
    "book body book body book body book body book body book body book",
    // 18: longer words with v and b
    "never every never every never every never every never every never every never every never "
    "better before better before better before better before better before better before better "
    "number problem number problem number problem number problem number problem number believe "
    "between believe between believe between believe between believe between believe vision "
    "visible vision visible vision visible vision visible vision visible vision",
    // 19: new: c and x, the left middle and ring fingers on the bottom row
    "box six box six box six box six box six box six box six box six box six box fix mix fix "
    "mix fix mix fix mix fix mix fix mix fix mix fix mix fix can each can each can each can "
    "each can each can each can each can next text next text next text next text next text next "
    "text next text next cat car cat car cat car cat car cat car cat car cat car cat car cat "
    "once nice once nice once nice once nice once nice once nice once nice once",
    // 20: longer words with c and x
    "exact exit exact exit exact exit exact exit exact exit exact exit exact exit exact school "
    "office school office school office school office school office school office school choice "
    "science choice science choice science choice science choice science choice excuse exist "
    "excuse exist excuse exist excuse exist excuse exist excuse exist excuse exist excuse "
    "public picture public picture public picture public picture public picture public",
    // 21: new: z, the left little finger on the bottom row
    "zero size zero size zero size zero size zero size zero size zero size zero size zero zone "
    "lazy zone lazy zone lazy zone lazy zone lazy zone lazy zone lazy zone lazy zone crazy "
    "dozen crazy dozen crazy dozen crazy dozen crazy dozen crazy dozen crazy dozen crazy frozen "
    "prize frozen prize frozen prize frozen prize frozen prize frozen prize frozen amazing "
    "realize amazing realize amazing realize amazing realize amazing realize amazing",
    // 22: review: common words of five and six letters over the whole alphabet
    "about there which their think should other could things first where right thing little "
    "being those going cannot after great really years three still these around again while "
    "change wrong night might found makes until light place doing knows course under error "
    "called small means words become today point times having friend power others reason write "
    "least shall comes matter young value women large often heart answer whole dream source",
    // 23: review: long words of nine and ten letters
    "everything understand important difference different breakfast yesterday experience "
    "difficult themselves sometimes beautiful knowledge adventure newspaper following mountains "
    "necessary everybody character beginning impossible wonderful chocolate telephone "
    "especially furniture restaurant questions happiness completely therefore attention "
    "certainly carefully dangerous surprised education interested elephants television "
    "somewhere",
    // 24: sentences, lower case, without punctuation
    "the sun came up over the hills and the birds began to sing in the old trees a small boat "
    "left the harbor before the wind grew strong my sister keeps a garden behind the house "
    "where she grows beans and tomatoes we walked along the river until the light began to fade "
    "every morning the baker opens his shop at six and the street smells of fresh bread good "
    "habits take time to form so practice a little every day and your hands will learn",
    // 25: full stop, comma, semicolon and colon in lower-case sentences
    "read the line slowly, then type it again. keep your wrists low; let your fingers rest on "
    "the home row. three things matter here: accuracy, rhythm and patience. the baker sold "
    "bread, milk and eggs; the grocer sold apples, pears and plums. a good note has three "
    "parts: the date, the place and the time. look at the text, not at the keys. speed will "
    "come later; first make every stroke right. rest when you are tired, then begin again.",
    // 26: question and exclamation marks, apostrophes and hyphens
    "where did you put the map? it is on the table, next to the old lamp! don't worry, we'll "
    "find it. is it a well-known place or a half-forgotten one? nobody knows. what a long walk "
    "it was! she's a first-class cook and her soup is world-famous in our street. can you hear "
    "the rain? it's coming down hard now. let's stay in and read a good book. who'd want to go "
    "out in this? not us! we'd rather stay by the fire and drink a hot cup of tea.",
    // 27: capitals: cities, countries, writers, days and months
    "London, Paris, Berlin, Madrid, Rome. Oslo, Dublin, Vienna, Prague, Warsaw. Canada, Mexico, "
    "Brazil, Chile, Peru. Japan, China, India, Egypt, Kenya. Mark Twain, Jane Austen, Charles "
    "Dickens, Emily Bronte, Walt Whitman. Boston, Chicago, Denver, Seattle, Houston. Monday, "
    "Tuesday, Wednesday, Thursday, Friday. January, March, July, October, December. Lake "
    "Superior, Mount Everest, New York, San Francisco. Texas, Ohio, Maine, Utah.",
    // 28: sentences with capitals and punctuation
    "Practice does not make perfect; only perfect practice makes perfect. Well begun is half "
    "done. Slow and steady wins the race. Tom and Anna learned to type in the autumn, and by "
    "the spring they could write a letter without looking at the keys. When you make a mistake, "
    "stop, breathe and go on. The best time to plant a tree was years ago; the second best time "
    "is now. Keep going, and it will get easier. Your hands remember more than you think.",
    // 29: digits: the digit row, then numbers of two to five digits
    "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 10 11 12 13 14 15 16 17 "
    "18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 50 60 70 80 90 100 "
    "125 250 365 480 512 747 906 1024 2048 3650 4096 7200 8191 10240 16384 32768 65536 11111 "
    "12345 23456 34567 45678 56789 67890 70000 80808 90210 98765 99999 10001 20202 30303 40404 "
    "50505 60606 70707 13579 24680 31415 27182 14142 17320 22360 26457 28284",
    // 30: closing note, typed like a lesson
    "That is the end of the course :-) Now open any *.txt file and keep practicing.",
};

// Walks every character of the table and stops at the first one outside the printable range. Being
// constexpr, it can run inside the static_assert below, which needs the table to be constexpr as
// well. It judges characters only: the length of a text, its spelling and the number of lessons
// play no part in the result.
constexpr bool EveryTextIsAscii() {
    // Each element is one whole lesson, since the compiler joins neighbouring string literals
    // before the table is built. Nothing is put between the joined pieces, so a piece that ends in
    // the middle of a sentence must carry its own trailing space: "asdf" followed by "jkl;" would
    // become "asdfjkl;", which still passes this check. A comma ends a lesson; leaving one out
    // would merge two lessons into one.
    for (const std::string_view text : kLessons) {
        // The view's length comes from the terminating zero of the literal, so that zero is not
        // among the characters visited. An empty view runs the loop no times and counts as ASCII;
        // that is also what a table entry without an initialiser would be.
        for (const char c : text) {
            // The accepted range runs from space (32) to tilde (126), so tabs, line breaks and the
            // delete character (127) are refused along with everything beyond ASCII. Both
            // comparisons are needed because char may be signed or unsigned. The byte 0xE2, which
            // begins a curly apostrophe in UTF-8, is -30 as a signed char and fails the first
            // test; as an unsigned one it is 226 and fails the second. A typographic quote or dash
            // pasted into a lesson is therefore caught on either kind of platform.
            if (c < ' ' || c > '~') return false;
        }
    }
    return true;
}

// A stray character stops the build with this message, and the check costs nothing at run time.
// The message does not tell which lesson is at fault, so look at the text changed last. If a
// lesson ever needs a character beyond ASCII, dropping this line is not enough: the strings are
// handed out byte for byte, so the text would also need converting to the encoding its reader
// expects.
static_assert(EveryTextIsAscii(), "the English course is plain ASCII");

}  // namespace

// Takes a lesson number counted from 1, as the numbered comments in the table do, and not a table
// index. The result refers to storage owned by this function: callers may keep the reference
// without copying while the program runs, and cannot change the text through it. A number outside
// the course is no error and gives an empty string, so a caller that must tell the two apart has
// to check the range itself.
const std::string& EnglishLessonText(int n) {
    // Built on the first call and kept afterwards. The language guarantees that a local static is
    // initialised once even if several threads arrive together, and the array is const from then
    // on, so reading it needs no lock. The first call pays for copying every lesson, whichever
    // number was asked for.
    static const std::array<std::string, kEnglishLessonCount + 1> texts = [] {
        // One element more than there are lessons, so that a lesson's number is also its index: 30
        // lessons take 31 strings, at indexes 0 to 30. All of them start out empty.
        std::array<std::string, kEnglishLessonCount + 1> all;
        // Starting at 1 leaves element 0 empty for the fallback below. The shift by one matches
        // the two countings: i = 1 copies kLessons[0], and with 30 lessons i = 30 copies
        // kLessons[29], the closing note. The upper bound is inclusive, which the extra element
        // makes valid. The std::string has to be spelled out because a string_view does not
        // convert to one implicitly.
        for (int i = 1; i <= kEnglishLessonCount; ++i) all[i] = std::string(kLessons[i - 1]);
        return all;
    }();
    // The range is tested before indexing because the array's operator[] does no checking of its
    // own. With 30 lessons, 1 and 30 are served from their own elements, while 0, -1 and 31 all
    // get element 0. The fallback must be an element of the static array: a string made on the
    // spot, such as std::string(), would be destroyed on return and leave the caller with a
    // dangling reference.
    return (n >= 1 && n <= kEnglishLessonCount) ? texts[n] : texts[0];
}
