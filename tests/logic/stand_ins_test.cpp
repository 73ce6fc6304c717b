#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "keyboard/stand_ins.h"
#include "text/cp1251.h"

namespace {

std::string W(std::string_view utf8) { return Utf8ToCp1251(utf8); }

TEST(StandIns, TypographyGetsWhatATypistTypes) {
    struct Case {
        const char* character;  // UTF-8
        std::string_view standIn;
    };
    const Case cases[] = {
        {"\u00AB", "\""}, {"\u00BB", "\""}, {"\u201E", "\""},  {"\u201C", "\""}, {"\u201D", "\""},
        {"\u2018", "'"},  {"\u2019", "'"},  {"\u201A", "'"},   {"\u2039", "'"},  {"\u203A", "'"},
        {"\u2014", "-"},  {"\u2013", "-"},  {"\u2026", "..."}, {"\u00A0", " "},
    };
    for (const auto& c : cases) {
        const std::string byte = W(c.character);
        // The lookup works on one byte, so byte[0] stands for the character only if its
        // Windows-1251 form is exactly one byte long.
        ASSERT_EQ(byte.size(), 1u) << c.character;
        const auto b = static_cast<unsigned char>(byte[0]);
        EXPECT_FALSE(HasKey(b)) << c.character;
        EXPECT_EQ(StandIn(b), c.standIn) << c.character;
        for (const char s : c.standIn) {
            EXPECT_TRUE(HasKey(static_cast<unsigned char>(s))) << c.standIn;
        }
    }
}

TEST(StandIns, WhatHasAKeyStaysAndSoDoesWhatHasNeither) {
    struct Case {
        const char* character;  // UTF-8
        bool hasKey;
    };
    const Case cases[] = {
        {"\"", true},      {"-", true},       {"a", true},       {"~", true},
        {"\t", true},      {"\r", true},      {"ж", true},       {"Ё", true},
        {"№", true},       {"\u00A9", false}, {"\u00A7", false}, {"\u00B0", false},
        {"\u20AC", false}, {"\u2022", false}, {"\u045E", false}, {"\u00AD", false},
        {"\u0456", true},  // і, on the Ukrainian layout
    };
    for (const auto& c : cases) {
        const std::string byte = W(c.character);
        ASSERT_EQ(byte.size(), 1u) << c.character;
        const auto b = static_cast<unsigned char>(byte[0]);
        EXPECT_EQ(HasKey(b), c.hasKey) << c.character;
        EXPECT_EQ(StandIn(b), "") << c.character;
    }
}

TEST(StandIns, ATextGetsThemInPlace) {
    EXPECT_EQ(WithStandIns(W("\u00ABПривет\u00BB \u2014 мир\u2026 \u00A9\u00A05")),
              W("\"Привет\" - мир... \u00A9 5"));
    EXPECT_EQ(WithStandIns(""), "");
}

TEST(StandIns, ASoftHyphenIsLeftOut) {
    // Drawn, it garbled the line; typed, it was stepped over: it is neither.
    EXPECT_EQ(WithStandIns(W("пере\u00ADчёл \u00AD\u00ADа\u00AD")), W("перечёл а"));
}

}  // namespace
