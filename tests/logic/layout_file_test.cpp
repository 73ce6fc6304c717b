/*
 * Checks that layout text files turn into the right keyboard data and that faulty ones are refused
 * with a precise message. The embedded files are reached through DataOf and FingerOf and compared
 * row by row with the constant tables below, so a slip in a file shows up as a mismatch named
 * after its key or legend. The rules of the format itself are tried on a small text that Fixture
 * builds and ReadLayoutFile parses directly, which lets a test add or damage one line at a time.
 * The tests share nothing but the constant tables and Fixture, so they do not depend on the order
 * they run in.
 */
#include "keyboard/layout_file.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "fakes/layouts.h"
#include "keyboard/char_map.h"
#include "keyboard/fingers.h"
#include "keyboard/layout.h"
#include "keyboard/layout_data.h"

namespace {

// The Russian and US layouts as the program held them in code before they became files: the
// characters and Shift keys of each key in both, every legend of the picture, every finger.
struct OldKeyRow {
    KeyPanel key;
    // Characters are Windows-1251 codes, one byte each, and 0 means that there is none: й is 233
    // and Й is 201, while Enter is 13 with a shifted value of 0. The type has to be unsigned,
    // because the Cyrillic codes lie above 127 and could turn negative in a plain char, so that
    // comparisons would fail.
    unsigned char englishPlain, englishShifted;
    // These tell which Shift keys go with the shifted character. Where just one is set it is the
    // Shift of the other hand: q lies under the left little finger, so it takes the right Shift.
    // Both are set for keyb, and neither for Enter and the space bar, which have no shifted
    // character.
    bool englishLeftShift, englishRightShift;
    unsigned char russianPlain, russianShifted;
    // The Shift flags are held per layout because they can differ: key6 takes the left Shift alone
    // in English but either Shift in Russian.
    bool russianLeftShift, russianRightShift;
};
// One row is one piece of text drawn on a key, so a key has as many rows as it has legends; keyq
// has two, Q and Й. The same rows serve for both layouts, since the US file draws the Russian
// letters too.
struct OldLegend {
    KeyPanel key;
    // Identifies the legend within its key. The drawing test looks legends up by this name, so
    // their order in a file is free, but a renamed legend counts as lost.
    const char* name;
    // Held as a string and not as a Windows-1251 code, unlike the characters in OldKeyRow: the
    // legend "Ё" matches the shifted code 168 of the same key there.
    const char* text;
    // The position is counted within the key and not across the whole picture, which is why so
    // many keys share pairs such as 6, 6 for the Latin letter and 26, 26 for the Cyrillic one.
    int x;
    int y;
    // Red marks what the Russian layout types where it differs from the US one. On key2 the red
    // quotation mark is the Russian shifted character 34, while @ and 2 are black.
    bool red;
    int pixelSize;
    bool bold;
};
// Holds a single finger per key because both layouts are expected to agree on it. The rows also
// cover keys that type no character, such as Tab, Caps Lock and the Shift keys, which the
// character table leaves out.
struct OldFinger {
    KeyPanel key;
    Finger finger;
};

// Generated once from the tables the two layouts had in code.
constexpr OldKeyRow kOldKeys[] = {
    {KeyPanel::keyenter, 13, 0, false, false, 13, 0, false, false},
    {KeyPanel::keyprb, 32, 0, false, false, 32, 0, false, false},
    {KeyPanel::keyopostrof, 96, 126, false, true, 184, 168, false, true},
    {KeyPanel::key1, 49, 33, false, true, 49, 33, false, true},
    {KeyPanel::key2, 50, 64, false, true, 50, 34, false, true},
    {KeyPanel::key3, 51, 35, false, true, 51, 185, false, true},
    {KeyPanel::key4, 52, 36, false, true, 52, 59, false, true},
    {KeyPanel::key5, 53, 37, false, true, 53, 37, false, true},
    {KeyPanel::key6, 54, 94, true, false, 54, 58, true, true},
    {KeyPanel::key7, 55, 38, true, false, 55, 63, true, false},
    {KeyPanel::key8, 56, 42, true, false, 56, 42, true, false},
    {KeyPanel::key9, 57, 40, true, false, 57, 40, true, false},
    {KeyPanel::key0, 48, 41, true, false, 48, 41, true, false},
    {KeyPanel::keymin, 45, 95, true, false, 45, 95, true, false},
    {KeyPanel::keyplus, 61, 43, true, false, 61, 43, true, false},
    {KeyPanel::keyq, 113, 81, false, true, 233, 201, false, true},
    {KeyPanel::keyw, 119, 87, false, true, 246, 214, false, true},
    {KeyPanel::keye, 101, 69, false, true, 243, 211, false, true},
    {KeyPanel::keyr, 114, 82, false, true, 234, 202, false, true},
    {KeyPanel::keyt, 116, 84, false, true, 229, 197, false, true},
    {KeyPanel::keyy, 121, 89, true, false, 237, 205, true, false},
    {KeyPanel::keyu, 117, 85, true, false, 227, 195, true, false},
    {KeyPanel::keyi, 105, 73, true, false, 248, 216, true, false},
    {KeyPanel::keyo, 111, 79, true, false, 249, 217, true, false},
    {KeyPanel::keyp, 112, 80, true, false, 231, 199, true, false},
    {KeyPanel::keyls, 91, 123, true, false, 245, 213, true, false},
    {KeyPanel::keyrs, 93, 125, true, false, 250, 218, true, false},
    {KeyPanel::keya, 97, 65, false, true, 244, 212, false, true},
    {KeyPanel::keys, 115, 83, false, true, 251, 219, false, true},
    {KeyPanel::keyd, 100, 68, false, true, 226, 194, false, true},
    {KeyPanel::keyf, 102, 70, false, true, 224, 192, false, true},
    {KeyPanel::keyg, 103, 71, false, true, 239, 207, false, true},
    {KeyPanel::keyh, 104, 72, true, false, 240, 208, true, false},
    {KeyPanel::keyj, 106, 74, true, false, 238, 206, true, false},
    {KeyPanel::keyk, 107, 75, true, false, 235, 203, true, false},
    {KeyPanel::keyl, 108, 76, true, false, 228, 196, true, false},
    {KeyPanel::keytz, 59, 58, true, false, 230, 198, true, false},
    {KeyPanel::keykv, 39, 34, true, false, 253, 221, true, false},
    {KeyPanel::keyln, 92, 124, true, false, 92, 47, true, false},
    {KeyPanel::keyz, 122, 90, false, true, 255, 223, false, true},
    {KeyPanel::keyx, 120, 88, false, true, 247, 215, false, true},
    {KeyPanel::keyc, 99, 67, false, true, 241, 209, false, true},
    {KeyPanel::keyv, 118, 86, false, true, 236, 204, false, true},
    {KeyPanel::keyb, 98, 66, true, true, 232, 200, true, true},
    {KeyPanel::keyn, 110, 78, true, false, 242, 210, true, false},
    {KeyPanel::keym, 109, 77, true, false, 252, 220, true, false},
    {KeyPanel::keyzpt, 44, 60, true, false, 225, 193, true, false},
    {KeyPanel::keytchk, 46, 62, true, false, 254, 222, true, false},
    {KeyPanel::keyrn, 47, 63, true, false, 46, 44, true, false},
};

// The names in this table are all different. The drawing test relies on that: when the totals
// agree and each row is found under its key, a file can have no legend beyond these.
const OldLegend kOldLegends[] = {
    {KeyPanel::keyopostrof, "Label1", "~", 9, 6, false, 13, true},
    {KeyPanel::keyopostrof, "Label2", "`", 12, 25, false, 8, true},
    {KeyPanel::keyopostrof, "Label3", "Ё", 26, 22, true, 13, false},
    {KeyPanel::key3, "Label9", "3", 6, 26, false, 11, true},
    {KeyPanel::key3, "Label10", "#", 6, 6, false, 11, true},
    {KeyPanel::key3, "Label11", "№", 26, 6, true, 11, true},
    {KeyPanel::key2, "Label6", "@", 5, 6, false, 11, true},
    {KeyPanel::key2, "Label7", "2", 6, 26, false, 11, true},
    {KeyPanel::key2, "Label8", "\"", 30, 7, true, 11, true},
    {KeyPanel::key1, "Label4", "!", 8, 6, false, 11, true},
    {KeyPanel::key1, "Label5", "1", 30, 26, false, 11, true},
    {KeyPanel::key5, "Label15", "5", 6, 26, false, 11, true},
    {KeyPanel::key5, "Label16", "%", 6, 6, false, 11, true},
    {KeyPanel::key8, "Label24", "*", 6, 6, false, 11, true},
    {KeyPanel::key8, "Label26", "8", 6, 26, false, 11, true},
    {KeyPanel::key4, "Label12", "4", 6, 26, false, 11, true},
    {KeyPanel::key4, "Label13", ";", 30, 6, true, 11, true},
    {KeyPanel::key4, "Label14", "$", 6, 6, false, 11, true},
    {KeyPanel::key0, "Label27", ")", 7, 6, false, 11, true},
    {KeyPanel::key0, "Label30", "0", 6, 26, false, 11, true},
    {KeyPanel::key9, "Label25", "(", 7, 6, false, 11, true},
    {KeyPanel::key9, "Label28", "9", 6, 26, false, 11, true},
    {KeyPanel::key7, "Label21", "&", 6, 6, false, 11, true},
    {KeyPanel::key7, "Label22", "?", 28, 6, true, 11, true},
    {KeyPanel::key7, "Label23", "7", 6, 26, false, 11, true},
    {KeyPanel::key6, "Label18", "^", 6, 6, false, 11, true},
    {KeyPanel::key6, "Label19", ":", 30, 6, true, 11, true},
    {KeyPanel::key6, "Label20", "6", 6, 26, false, 11, true},
    {KeyPanel::keybackspase, "Label33", "Backspace", 6, 18, false, 11, false},
    {KeyPanel::keybackspase, "Label35", "<--------", 16, 6, false, 11, true},
    {KeyPanel::keyplus, "Label31", "+", 6, 6, false, 11, true},
    {KeyPanel::keyplus, "Label34", "=", 6, 26, false, 11, true},
    {KeyPanel::keymin, "Label29", "--", 6, 6, false, 11, true},
    {KeyPanel::keymin, "Label32", "-", 6, 26, false, 11, true},
    {KeyPanel::Panel15, "Label36", "Tab", 6, 16, false, 11, true},
    {KeyPanel::Panel15, "Label37", "|<----", 34, 6, false, 11, true},
    {KeyPanel::Panel15, "Label38", "---->|", 34, 20, false, 11, true},
    {KeyPanel::keyq, "Label39", "Q", 6, 6, false, 11, true},
    {KeyPanel::keyq, "Label40", "Й", 26, 26, true, 11, true},
    {KeyPanel::keyw, "Label41", "W", 6, 6, false, 11, true},
    {KeyPanel::keyw, "Label42", "Ц", 26, 26, true, 11, true},
    {KeyPanel::keye, "Label43", "E", 6, 6, false, 11, true},
    {KeyPanel::keye, "Label44", "У", 26, 26, true, 11, true},
    {KeyPanel::keyr, "Label45", "R", 6, 6, false, 11, true},
    {KeyPanel::keyr, "Label46", "К", 26, 26, true, 11, true},
    {KeyPanel::keyt, "Label47", "T", 6, 6, false, 11, true},
    {KeyPanel::keyt, "Label48", "Е", 26, 26, true, 11, true},
    {KeyPanel::keyy, "Label49", "Y", 6, 6, false, 11, true},
    {KeyPanel::keyy, "Label50", "Н", 26, 26, true, 11, true},
    {KeyPanel::keyu, "Label51", "U", 6, 6, false, 11, true},
    {KeyPanel::keyu, "Label52", "Г", 26, 26, true, 11, true},
    {KeyPanel::keyi, "Label53", "I", 6, 6, false, 11, true},
    {KeyPanel::keyi, "Label54", "Ш", 26, 26, true, 11, true},
    {KeyPanel::keyo, "Label55", "O", 6, 6, false, 11, true},
    {KeyPanel::keyo, "Label56", "Щ", 26, 26, true, 11, true},
    {KeyPanel::keyp, "Label57", "P", 6, 6, false, 11, true},
    {KeyPanel::keyp, "Label58", "З", 26, 26, true, 11, true},
    {KeyPanel::keyls, "Label59", "{", 6, 6, false, 11, true},
    {KeyPanel::keyls, "Label60", "Х", 26, 26, true, 11, true},
    {KeyPanel::keyls, "Label117", "[", 6, 24, false, 11, true},
    {KeyPanel::keyrs, "Label61", "}", 6, 6, false, 11, true},
    {KeyPanel::keyrs, "Label62", "Ъ", 26, 26, true, 11, true},
    {KeyPanel::keyrs, "Label118", "]", 6, 24, false, 11, true},
    {KeyPanel::keycaps, "Label107", "Caps Lock", 14, 12, false, 11, true},
    {KeyPanel::keya, "Label63", "A", 6, 6, false, 11, true},
    {KeyPanel::keya, "Label64", "Ф", 26, 26, true, 11, true},
    {KeyPanel::keys, "Label65", "S", 6, 6, false, 11, true},
    {KeyPanel::keys, "Label66", "Ы", 26, 26, true, 11, true},
    {KeyPanel::keyd, "Label67", "D", 6, 6, false, 11, true},
    {KeyPanel::keyd, "Label68", "В", 26, 26, true, 11, true},
    {KeyPanel::keyf, "Label69", "F", 6, 6, false, 11, true},
    {KeyPanel::keyf, "Label70", "А", 26, 26, true, 11, true},
    {KeyPanel::keyg, "Label71", "G", 6, 6, false, 11, true},
    {KeyPanel::keyg, "Label72", "П", 26, 26, true, 11, true},
    {KeyPanel::keyh, "Label73", "H", 6, 6, false, 11, true},
    {KeyPanel::keyh, "Label74", "Р", 26, 26, true, 11, true},
    {KeyPanel::keyj, "Label75", "J", 6, 6, false, 11, true},
    {KeyPanel::keyj, "Label76", "О", 26, 26, true, 11, true},
    {KeyPanel::keyk, "Label77", "K", 6, 6, false, 11, true},
    {KeyPanel::keyk, "Label78", "Л", 26, 26, true, 11, true},
    {KeyPanel::keyl, "Label79", "L", 6, 6, false, 11, true},
    {KeyPanel::keyl, "Label80", "Д", 26, 26, true, 11, true},
    {KeyPanel::keytz, "Label81", ":", 6, 6, false, 11, true},
    {KeyPanel::keytz, "Label82", "Ж", 26, 26, true, 11, true},
    {KeyPanel::keytz, "Label17", ";", 6, 24, false, 11, true},
    {KeyPanel::keykv, "Label83", "\"", 6, 6, false, 11, true},
    {KeyPanel::keykv, "Label84", "Э", 26, 26, true, 11, true},
    {KeyPanel::keykv, "Label119", "'", 6, 26, false, 11, true},
    {KeyPanel::keyln, "Label85", "|", 6, 6, false, 11, true},
    {KeyPanel::keyln, "Label86", "/", 26, 24, true, 11, true},
    {KeyPanel::keyln, "Label120", "\\", 6, 24, false, 11, true},
    {KeyPanel::keyenter, "Label109", "Enter", 14, 12, false, 11, true},
    {KeyPanel::keyenter, "Label110", "____|", 30, 28, false, 11, true},
    {KeyPanel::keyenter, "Label111", "<", 22, 33, false, 11, true},
    {KeyPanel::keylsh, "Label108", "Shift", 38, 12, false, 11, true},
    {KeyPanel::keyz, "Label87", "Z", 6, 6, false, 11, true},
    {KeyPanel::keyz, "Label88", "Я", 26, 26, true, 11, true},
    {KeyPanel::keyx, "Label89", "X", 6, 6, false, 11, true},
    {KeyPanel::keyx, "Label90", "Ч", 26, 26, true, 11, true},
    {KeyPanel::keyc, "Label91", "C", 6, 6, false, 11, true},
    {KeyPanel::keyc, "Label92", "С", 26, 26, true, 11, true},
    {KeyPanel::keyv, "Label93", "V", 6, 6, false, 11, true},
    {KeyPanel::keyv, "Label94", "М", 26, 26, true, 11, true},
    {KeyPanel::keyb, "Label95", "B", 6, 6, false, 11, true},
    {KeyPanel::keyb, "Label96", "И", 26, 26, true, 11, true},
    {KeyPanel::keyn, "Label97", "N", 6, 6, false, 11, true},
    {KeyPanel::keyn, "Label98", "Т", 26, 26, true, 11, true},
    {KeyPanel::keytchk, "Label103", ">", 6, 6, false, 11, true},
    {KeyPanel::keytchk, "Label104", "Ю", 18, 26, true, 11, true},
    {KeyPanel::keytchk, "Label122", ".", 6, 26, false, 11, true},
    {KeyPanel::keyzpt, "Label101", "<", 6, 6, false, 11, true},
    {KeyPanel::keyzpt, "Label102", "Б", 26, 26, true, 11, true},
    {KeyPanel::keyzpt, "Label121", ",", 6, 26, false, 11, true},
    {KeyPanel::keym, "Label99", "M", 6, 6, false, 11, true},
    {KeyPanel::keym, "Label100", "Ь", 26, 26, true, 11, true},
    {KeyPanel::keyrsh, "Label116", "Shift", 38, 12, false, 11, true},
    {KeyPanel::keyrn, "Label105", "?", 6, 6, false, 11, true},
    {KeyPanel::keyrn, "Label106", ",", 26, 6, true, 11, true},
    {KeyPanel::keyrn, "Label123", "/", 6, 26, false, 11, true},
    {KeyPanel::keyrn, "Label124", ".", 26, 24, true, 11, true},
    {KeyPanel::keylcntrl, "Label112", "Ctrl", 22, 12, false, 11, true},
    {KeyPanel::keylalt, "Label113", "Alt", 22, 12, false, 11, true},
    {KeyPanel::keyralt, "Label114", "Alt", 22, 12, false, 11, true},
    {KeyPanel::keyrcntrl, "Label115", "Ctrl", 22, 12, false, 11, true},
};

// Rows are grouped by finger, from the left little finger through the thumbs to the right little
// finger. The order has no effect on the test, which looks up each key by itself.
constexpr OldFinger kOldFingers[] = {
    {KeyPanel::keyopostrof, Finger::kLeftLittle}, {KeyPanel::key1, Finger::kLeftLittle},
    {KeyPanel::Panel15, Finger::kLeftLittle},     {KeyPanel::keyq, Finger::kLeftLittle},
    {KeyPanel::keycaps, Finger::kLeftLittle},     {KeyPanel::keya, Finger::kLeftLittle},
    {KeyPanel::keylsh, Finger::kLeftLittle},      {KeyPanel::keyz, Finger::kLeftLittle},
    {KeyPanel::keylcntrl, Finger::kLeftLittle},   {KeyPanel::key2, Finger::kLeftRing},
    {KeyPanel::keyw, Finger::kLeftRing},          {KeyPanel::keys, Finger::kLeftRing},
    {KeyPanel::keyx, Finger::kLeftRing},          {KeyPanel::key3, Finger::kLeftMiddle},
    {KeyPanel::keye, Finger::kLeftMiddle},        {KeyPanel::keyd, Finger::kLeftMiddle},
    {KeyPanel::keyc, Finger::kLeftMiddle},        {KeyPanel::key4, Finger::kLeftIndex},
    {KeyPanel::key5, Finger::kLeftIndex},         {KeyPanel::keyr, Finger::kLeftIndex},
    {KeyPanel::keyt, Finger::kLeftIndex},         {KeyPanel::keyf, Finger::kLeftIndex},
    {KeyPanel::keyg, Finger::kLeftIndex},         {KeyPanel::keyv, Finger::kLeftIndex},
    {KeyPanel::keyb, Finger::kLeftIndex},         {KeyPanel::keylalt, Finger::kThumb},
    {KeyPanel::keyprb, Finger::kThumb},           {KeyPanel::keyralt, Finger::kThumb},
    {KeyPanel::key6, Finger::kRightIndex},        {KeyPanel::key7, Finger::kRightIndex},
    {KeyPanel::keyy, Finger::kRightIndex},        {KeyPanel::keyu, Finger::kRightIndex},
    {KeyPanel::keyh, Finger::kRightIndex},        {KeyPanel::keyj, Finger::kRightIndex},
    {KeyPanel::keyn, Finger::kRightIndex},        {KeyPanel::keym, Finger::kRightIndex},
    {KeyPanel::key8, Finger::kRightMiddle},       {KeyPanel::keyi, Finger::kRightMiddle},
    {KeyPanel::keyk, Finger::kRightMiddle},       {KeyPanel::keyzpt, Finger::kRightMiddle},
    {KeyPanel::key9, Finger::kRightRing},         {KeyPanel::keyo, Finger::kRightRing},
    {KeyPanel::keyl, Finger::kRightRing},         {KeyPanel::keytchk, Finger::kRightRing},
    {KeyPanel::key0, Finger::kRightLittle},       {KeyPanel::keymin, Finger::kRightLittle},
    {KeyPanel::keyplus, Finger::kRightLittle},    {KeyPanel::keybackspase, Finger::kRightLittle},
    {KeyPanel::keyp, Finger::kRightLittle},       {KeyPanel::keyls, Finger::kRightLittle},
    {KeyPanel::keyrs, Finger::kRightLittle},      {KeyPanel::keyln, Finger::kRightLittle},
    {KeyPanel::keytz, Finger::kRightLittle},      {KeyPanel::keykv, Finger::kRightLittle},
    {KeyPanel::keyenter, Finger::kRightLittle},   {KeyPanel::keyrn, Finger::kRightLittle},
    {KeyPanel::keyrsh, Finger::kRightLittle},     {KeyPanel::keyrcntrl, Finger::kRightLittle},
};

// Compares both layouts with the tables in three passes: the keys that type, the keys that must
// not type, and the fingers. The second pass is needed because the first looks only at keys in the
// table and would miss a character given by mistake to a key such as Tab.
TEST(LayoutFiles, TheRussianAndUsFilesTypeEveryKeyAsBefore) {
    // Gathers the keys that have a row in the table, so that the next loop can pick out the
    // remaining ones.
    std::set<KeyPanel> typing;
    for (const OldKeyRow& row : kOldKeys) {
        typing.insert(row.key);
        const LayoutKey& us = DataOf(UsLayout()).Key(row.key);
        const LayoutKey& ru = DataOf(RuLayout()).Key(row.key);
        // Added to each check so that a failure tells which key is wrong; the numbers alone would
        // not.
        const std::string name = InfoOf(row.key).name;
        EXPECT_EQ(us.plain, row.englishPlain) << name;
        EXPECT_EQ(us.shifted, row.englishShifted) << name;
        EXPECT_EQ(us.leftShift, row.englishLeftShift) << name;
        EXPECT_EQ(us.rightShift, row.englishRightShift) << name;
        EXPECT_EQ(ru.plain, row.russianPlain) << name;
        EXPECT_EQ(ru.shifted, row.russianShifted) << name;
        EXPECT_EQ(ru.leftShift, row.russianLeftShift) << name;
        EXPECT_EQ(ru.rightShift, row.russianRightShift) << name;
    }
    // Walks over the key panels by number, which relies on their values running from 0 to
    // kKeyPanelCount - 1 without gaps. A newly added key that types therefore fails here until it
    // gets a row in kOldKeys.
    for (std::size_t i = 0; i < kKeyPanelCount; ++i) {
        const auto key = static_cast<KeyPanel>(i);
        if (typing.count(key) > 0) continue;
        for (const Layout layout : {RuLayout(), UsLayout()}) {
            // A plain character of 0 is how a key says that it types nothing. The message names
            // the key but not the layout; the Russian one is tried first.
            EXPECT_EQ(DataOf(layout).Key(key).plain, 0) << InfoOf(key).name;
        }
    }
    for (const OldFinger& f : kOldFingers) {
        EXPECT_EQ(FingerOf(RuLayout(), f.key), f.finger) << InfoOf(f.key).name;
        EXPECT_EQ(FingerOf(UsLayout(), f.key), f.finger) << InfoOf(f.key).name;
    }
}

// Holds both layouts to the same legend table, in two steps: the total count catches extra
// legends, and the search by key and name catches missing, moved or altered ones. Neither step
// would be enough alone.
TEST(LayoutFiles, TheRussianAndUsFilesDrawEveryLegendAsBefore) {
    for (const Layout layout : {RuLayout(), UsLayout()}) {
        std::size_t count = 0;
        // Legends are stored in one list per key, so the total has to be summed over the keys
        // before it can be compared with the flat table.
        for (const auto& legends : DataOf(layout).legends) count += legends.size();
        EXPECT_EQ(count, std::size(kOldLegends));
        for (const OldLegend& old : kOldLegends) {
            // The lists are indexed by the numeric value of the key, so a legend placed on the
            // wrong key is not found here even if its name and text are right.
            const auto& legends = DataOf(layout).legends[static_cast<std::size_t>(old.key)];
            const auto found = std::find_if(legends.begin(), legends.end(),
                                            [&](const KeyLegend& l) { return l.name == old.name; });
            // This has to be an ASSERT: the checks below read through found, which must not be
            // done when it equals end(). A missing legend thus ends the whole test, and later rows
            // and layouts are not looked at.
            ASSERT_NE(found, legends.end()) << old.name;
            EXPECT_EQ(found->text, old.text) << old.name;
            EXPECT_EQ(found->x, old.x) << old.name;
            EXPECT_EQ(found->y, old.y) << old.name;
            EXPECT_EQ(found->red, old.red) << old.name;
            EXPECT_EQ(found->pixelSize, old.pixelSize) << old.name;
            EXPECT_EQ(found->bold, old.bold) << old.name;
        }
    }
}

// Parses each embedded text again and checks that its place in LayoutFiles() is also its index for
// LayoutAt. The first two places are fixed as Russian and US; further files may follow without
// changing this test, as long as their ids are new and none is "de".
TEST(LayoutFiles, EveryEmbeddedFileReadsOnceTheRussianFirstThenTheUs) {
    const std::vector<std::string_view> files = LayoutFiles();
    // Stops the test when the numbers differ, since the loop below uses each file's index to ask
    // for a layout and could otherwise run past the last one.
    ASSERT_EQ(static_cast<int>(files.size()), LayoutCount());
    std::set<std::string> ids;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const ReadLayout read = ReadLayoutFile(files[i]);
        EXPECT_EQ(read.error, "") << i;
        EXPECT_EQ(DataOf(LayoutAt(static_cast<int>(i))).id, read.layout.id);
        // insert() reports false in second when the id is already in the set, so two files with
        // the same id fail here, at the later one.
        EXPECT_TRUE(ids.insert(read.layout.id).second) << read.layout.id;
    }
    EXPECT_EQ(DataOf(LayoutAt(0)).id, "ru");
    EXPECT_EQ(DataOf(LayoutAt(1)).id, "us");
    EXPECT_EQ(LayoutById("de"), std::nullopt);
}

// Covers two ways of finding a layout: by XKB name, where a variant in brackets may be dropped,
// and by the descriptive name. Both give nullopt when nothing fits, and callers must be ready for
// that.
TEST(LayoutFiles, AnXkbNameFindsItsFileOrThatOfItsLayoutWithoutTheVariant) {
    EXPECT_EQ(LayoutForXkb("ru"), RuLayout());
    EXPECT_EQ(LayoutForXkb("us"), UsLayout());
    EXPECT_EQ(LayoutForXkb("us(intl)"), UsLayout());
    EXPECT_EQ(LayoutForXkb("ru(phonetic)"), RuLayout());
    EXPECT_EQ(LayoutForXkb("de"), std::nullopt);
    // Dropping the variant leaves "de", which has no layout either, so the fallback must end in
    // nullopt and not in some default layout.
    EXPECT_EQ(LayoutForXkb("de(neo)"), std::nullopt);
    EXPECT_EQ(LayoutForXkb(""), std::nullopt);
    EXPECT_EQ(LayoutForDescription("English (US, intl., with dead keys)"), UsLayout());
    // Here the brackets do not mention US, unlike in the line above, so the match cannot depend on
    // finding that word.
    EXPECT_EQ(LayoutForDescription("English (intl., with AltGr dead keys)"), UsLayout());
    EXPECT_EQ(LayoutForDescription("Russian"), RuLayout());
    EXPECT_EQ(LayoutForDescription("German"), std::nullopt);
}

// A small layout of its own: every key named once, two that type.
std::string Fixture(std::string_view extra) {
    // These are eight lines, and the leading comment counts as one of them; the line numbers
    // expected in the fault tests depend on this. The xkb line stands twice on purpose, since a
    // layout may have several XKB names, whereas a second id line is a fault.
    std::string file =
        "# a comment\nid: xx\nxkb: xx\nxkb: xx(alt)\ntitle: T\nhint: H\ncause: C\n"
        "words: en\n";
    // Writes one line for each key, in the order of KeyPanels(), because a file that leaves out a
    // key is refused.
    for (const KeyPanelInfo& info : KeyPanels()) {
        const std::string name = info.name;
        if (name == "keyq") {
            // The full form of a key line: finger, plain character, shifted character, Shift key
            // and the home mark. The letters ї and Ї are in Windows-1251 but are not Russian or
            // English, so the reader cannot get by with those two alphabets.
            file += "key keyq left-little ї Ї right home\n";
        } else if (name == "keyprb") {
            // The space bar needs the word "space", as a real blank would vanish among the
            // separators; "none" stands for no shifted character and no Shift key.
            file += "key keyprb thumb space none none\n";
        } else {
            // The short form, with a finger and no characters, is for a key that types nothing.
            file += "key " + name + " right-ring\n";
        }
    }
    // The extra text goes last, after the legend, so it does not shift the numbers of the lines
    // before it. It has to bring its own line break.
    return file + "legend keyq L1 6 26 red 11 bold Ї ї\n" + std::string(extra);
}

TEST(LayoutFiles, AFileGivesEachKeysCharactersShiftsFingerAndLegends) {
    const ReadLayout read = ReadLayoutFile(Fixture(""));
    // A refused file would leave the layout without meaningful content, so the test stops here
    // instead of reporting a string of follow-up failures.
    ASSERT_EQ(read.error, "");
    const LayoutData& l = read.layout;
    EXPECT_EQ(l.id, "xx");
    EXPECT_EQ(l.xkb, (std::vector<std::string>{"xx", "xx(alt)"}));
    const LayoutKey& q = l.Key(KeyPanel::keyq);
    // The file holds UTF-8, where ї takes two bytes, and the reader turns it into the single
    // Windows-1251 byte 0xBF.
    EXPECT_EQ(q.plain, 0xBF);    // ї
    EXPECT_EQ(q.shifted, 0xAF);  // Ї
    EXPECT_FALSE(q.leftShift);
    EXPECT_TRUE(q.rightShift);
    EXPECT_TRUE(q.home);
    EXPECT_EQ(q.finger, Finger::kLeftLittle);
    EXPECT_EQ(l.Key(KeyPanel::keyprb).plain, ' ');
    EXPECT_EQ(l.Key(KeyPanel::keyprb).finger, Finger::kThumb);
    // keyw has the short form in the fixture, so its plain character must come out as 0.
    EXPECT_EQ(l.Key(KeyPanel::keyw).plain, 0);
    // Checked with ASSERT because the next line takes element 0, which an empty list does not
    // have.
    ASSERT_EQ(l.legends[static_cast<std::size_t>(KeyPanel::keyq)].size(), 1u);
    const KeyLegend& legend = l.legends[static_cast<std::size_t>(KeyPanel::keyq)][0];
    // The text is the rest of the line after the weight, so the blank between the two letters must
    // survive and not split it.
    EXPECT_EQ(legend.text, "Ї ї");
    EXPECT_TRUE(legend.red);
    EXPECT_EQ(legend.y, 26);
}

// Each case adds one bad line to an otherwise good file, so the message can come from that line
// alone. The messages are compared in full, line number included, so rewording one in the reader
// means changing it here too.
TEST(LayoutFiles, AFaultyFileIsRefusedWithItsFirstFault) {
    const std::size_t keys = kKeyPanelCount + 8;  // the line after the last key line
    struct Case {
        std::string extra;
        std::string error;
    };
    for (const Case& c : {
             Case{"key keyq left-little a A right\n",
                  "line " + std::to_string(keys + 2) + ": the key is given twice"},
             Case{"key keyqq thumb\n", "line " + std::to_string(keys + 2) + ": no such key"},
             Case{"stray\n", "line " + std::to_string(keys + 2) +
                                 ": neither a header line, a key nor a legend"},
             Case{"legend keyq L2 6 26 blue 11 bold Q\n",
                  "line " + std::to_string(keys + 2) + ": a legend is black or red"},
             Case{"legend keyq L2 6 26 red 11 bold\n",
                  "line " + std::to_string(keys + 2) + ": a legend needs a text"},
             Case{"id: yy\n", "line " + std::to_string(keys + 2) + ": «id:» given twice"},
         }) {
        EXPECT_EQ(ReadLayoutFile(Fixture(c.extra)).error, c.error) << c.extra;
    }
    std::string noKey = Fixture("");
    // The 20 characters are the whole line, 19 and its line break, so no empty line is left
    // behind. If the short form written by Fixture changes, both the searched text and this length
    // must follow.
    noKey.erase(noKey.find("key keyw right-ring\n"), 20);
    // The message names the key and gives no line number, because a line that is absent has no
    // place in the file.
    EXPECT_EQ(ReadLayoutFile(noKey).error, "no line for the key keyw");
    std::string badChar = Fixture("");
    // Replaces 5 bytes, not 3 characters: each of the two letters takes two bytes in UTF-8 and the
    // blank one. The legend has the letters in the opposite order, so the search finds the key
    // line.
    badChar.replace(badChar.find("ї Ї"), 5, "日 Ї");
    EXPECT_EQ(ReadLayoutFile(badChar).error, "line 24: a character Windows-1251 lacks");
    // This text lacks the key lines as well, yet the expected message is about the header, so the
    // header has to be checked before the search for missing keys.
    EXPECT_EQ(ReadLayoutFile("id: xx\n").error,
              "the header needs «id:», «xkb:», «title:», «hint:», «cause:» and «words:»");
}

}  // namespace
