// SPDX-License-Identifier: GPL-3.0-or-later
// The code page of a game config: short configs written in each page for the test, and the page
// they are read in.
#include "common/code_page_detection.h"

#include <gtest/gtest.h>

using namespace vetrano;
using codepage::CodePage;

namespace {

struct Case {
    CodePage written;
    CodePage read; // Windows-1251 where the text is too short or too plain to tell
    const char* text;
};

const Case kCases[] = {
    // Latin-1 languages.
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Configuração do João\nname \"João\"\nbind \"F5\" \"say Olá pessoal\"\n"
     "bind \"F6\" \"say_team Vá na pasta\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"João\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Réglages de François\nname \"François\"\nbind \"F5\" \"say Salut à tous, ça va ?\"\n"
     "bind \"F6\" \"say_team Je défends la base\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Einstellungen von Jürgen\nname \"Jürgen\"\nbind \"F5\" \"say Grüße an alle!\"\n"
     "bind \"F6\" \"say_team Ich übernehme die Tür\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Configuración de Begoña\nname \"Begoña\"\nbind \"F5\" \"say ¡Hola a todos!\"\n"
     "bind \"F6\" \"say_team ¿Dónde está la bomba?\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Inställningar för Åsa\nname \"Åsa\"\nbind \"F5\" \"say Hej allihopa, nu kör vi\"\n"
     "bind \"F6\" \"say_team Jag går till bomben, täck mig\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "// cfg by André\nbind \"F5\" \"say gl hf\"\n"},
    // French and Portuguese one-letter words ("à", "é") stand alone, as Russian ones do.
    {CodePage::Windows1252, CodePage::Windows1252,
     "bind \"F1\" \"say à la prochaine, à demain, à plus\"\n"
     "bind \"F2\" \"say_team je suis là\"\nname \"Pierre\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "// Configuração do Zé\nbind \"F5\" \"say ele é bom, é sim, é o melhor\"\n"
     "bind \"F6\" \"say_team à esquerda, já vou\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252,
     "bind \"F5\" \"say Ciao a tutti, è ora di giocare\"\n"
     "bind \"F6\" \"say_team Più veloce, perché aspettate?\"\n"},
    // Central European languages.
    {CodePage::Iso8859_2, CodePage::Iso8859_2,
     "// Ustawienia Pawła\nname \"Paweł\"\nbind \"F5\" \"say Cześć wszystkim!\"\n"
     "bind \"F6\" \"say_team Idę na bombę, osłaniajcie\"\n"},
    {CodePage::Iso8859_2, CodePage::Iso8859_2,
     "// Nastavení Jiřího\nname \"Jiří\"\nbind \"F5\" \"say Ahoj všichni, hodně štěstí\"\n"
     "bind \"F6\" \"say_team Držím dveře, běžte\"\n"},
    {CodePage::Windows1250, CodePage::Windows1250,
     "// Nastavenie Štefana\nname \"Štefan\"\nbind \"F5\" \"say Ahoj všetci, šťastie prajem\"\n"
     "bind \"F6\" \"say_team Idem na bombu, kryjte ma\"\n"},
    // East Asian languages.
    {CodePage::Gb18030, CodePage::Gb18030,
     "// 小明的设置\nname \"小明\"\nbind \"F5\" \"say 大家好，跳蹲练习开始了\"\n"
     "bind \"F6\" \"say_team 我去炸弹点，请掩护我\"\n"},
    {CodePage::Big5, CodePage::Big5,
     "// 阿華的設定\nname \"阿華\"\nbind \"F5\" \"say 大家好，準備開始比賽\"\n"
     "bind \"F6\" \"say_team 我守這個門，你們過去\"\n"},
    {CodePage::ShiftJis, CodePage::ShiftJis,
     "// 太郎の設定\nname \"太郎\"\nbind \"F5\" \"say みなさん、こんにちは\"\n"
     "bind \"F6\" \"say_team 爆弾の場所へ行きます、援護してください\"\n"},
    {CodePage::EucKr, CodePage::EucKr,
     "// 철수의 설정\nname \"철수\"\nbind \"F5\" \"say 여러분 안녕하세요\"\n"
     "bind \"F6\" \"say_team 폭탄 위치로 갑니다, 엄호해 주세요\"\n"},
    // Cyrillic languages: Windows-1251, found or not.
    {CodePage::Windows1251, CodePage::Windows1251,
     "// Настройки Игоря\nname \"Игорь\"\nbind \"F5\" \"say Всем привет!\"\n"
     "bind \"F6\" \"say_team Иду на точку, прикройте\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Вася\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251,
     "// Налаштування Олега\nname \"Олег\"\nbind \"F5\" \"say Привіт усім!\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251,
     "name \"Стоян\"\nbind \"F5\" \"say Здравейте, приятели\"\n"
     "bind \"F6\" \"say_team Пазя вратата\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251,
     "// мои бинды\nbind \"mouse1\" \"+attack\"\nbind \"mouse2\" \"+attack2\"\n"
     "bind \"space\" \"+jump\"\nbind \"ctrl\" \"+duck\"\nsensitivity \"2.5\"\nfps_max \"100\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251,
     "alias \"+прыг\" \"+jump; +duck\"\nalias \"-прыг\" \"-jump; -duck\"\n"
     "bind \"SPACE\" \"+прыг\"\necho \"Конфиг загружен\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Ёж\"\nbind \"F5\" \"say Ура\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "bind \"F5\" \"say гг\"\n"},
    // ICU's likeliest pages are not a config's (Arabic, Hebrew): Windows-1251 stays.
    {CodePage::Windows1251, CodePage::Windows1251, "// конфиг\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Дима\"\nbind \"F5\" \"say ку\"\n"},
    // Short Russian names and words, beside Latin letters too; ICU takes the first for Latin-2.
    {CodePage::Windows1251, CodePage::Windows1251, "name \"[RU]Вася\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"[CS]Ян\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Bася\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Vовка\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"xXВасяXx\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Вася_pro\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Петя2010\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Пётр\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Ян\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"Ж\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "name \"я\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "say go на B\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "say gl hf всем\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "bind \"F5\" \"say я тут\"\n"},
    {CodePage::Windows1251, CodePage::Windows1251, "alias +прыг \"+jump\"\n"},
    // Russian one-letter words alone, beside no Latin-shaped word: ICU is sure of Windows-1252.
    {CodePage::Windows1251, CodePage::Windows1251, "bind \"F1\" \"say_team go к а B\"\n"},
    // Short Latin names and words, too short for ICU: their shape tells.
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Björn\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"José\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Renée\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Ångström\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Ñoño\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Ève\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "name \"Zoë\"\n"},
    {CodePage::Windows1252, CodePage::Windows1252, "bind \"F5\" \"say olá\"\nfps_max \"100\"\n"},
    // Too short to tell: read as Windows-1251.
    {CodePage::Gb18030, CodePage::Windows1251, "bind \"F5\" \"say 跳蹲\"\n"},
    {CodePage::Windows1252, CodePage::Windows1251, "say à\n"}, // "а" is a Russian word too
    // ICU finds both Latin pages as likely (18): the words are Latin, Windows-1252 holds all of
    // their letters but ő.
    {CodePage::Iso8859_2, CodePage::Windows1252,
     "// Gyöngyi beállításai\nname \"Gyöngyi\"\nbind \"F5\" \"say Sziasztok, jó játékot\"\n"
     "bind \"F6\" \"say_team Én őrzöm a bejáratot, ti menjetek előre\"\n"},
    // A Shift-JIS name alone is four bytes that are Windows-1252 punctuation and letters too,
    // and ICU is sure of that (75); but they are not shaped as Latin words.
    {CodePage::ShiftJis, CodePage::Windows1251, "name \"太郎\"\n"},
    // The limit of the shape: one Cyrillic letter inside a Latin word.
    {CodePage::Windows1251, CodePage::Windows1252, "name \"Vasя\"\n"},
};

TEST(CodePageDetection, ReadsEachTextInItsCodePageOrInWindows1251) {
    for (const auto& c : kCases) {
        auto bytes = codepage::encode(c.text, c.written);
        ASSERT_TRUE(bytes) << c.text;
        auto decoded = codepage::decodeDetected(*bytes);
        EXPECT_EQ(codepage::codePageName(decoded.codePage), codepage::codePageName(c.read))
            << c.text;
        if (c.read == c.written) {
            EXPECT_EQ(decoded.text, c.text);
        }
    }
}

TEST(CodePageDetection, UnicodeAndUndefinedBytes) {
    // UTF-8 reads as UTF-8, its byte-order mark dropped.
    auto utf8 = codepage::decodeDetected("\xEF\xBB\xBFname \"João\"\n");
    EXPECT_EQ(utf8.codePage, CodePage::Utf8);
    EXPECT_EQ(utf8.text, "name \"João\"\n");
    // A byte that Windows-1252 leaves undefined (0x81) is not a Latin text: it reads as the
    // Windows-1251 letter it is there.
    auto bytes = *codepage::encode(
        "// Einstellungen von Jürgen\nname \"Jürgen\"\nbind \"F5\" \"say Grüße an alle!\"\n",
        CodePage::Windows1252);
    bytes += "\x81\n";
    auto odd = codepage::decodeDetected(bytes);
    EXPECT_EQ(odd.codePage, CodePage::Windows1251);
    EXPECT_EQ(odd.text, codepage::fromWindows1251(bytes));
}

} // namespace

// A byte that starts no valid sequence is found wherever it stands in a long ASCII text, and a
// valid sequence anywhere keeps the text UTF-8.
TEST(CodePage, UnfitBytesAreFoundAnywhereInALongText) {
    for (std::size_t at = 0; at < 80; ++at) {
        std::string text(80, 'a');
        EXPECT_TRUE(codepage::isUtf8(std::string(text).insert(at, "\xC3\xA9"))) << at;
        EXPECT_FALSE(codepage::isUtf8(std::string(text).insert(at, "\xFF"))) << at;
        EXPECT_FALSE(codepage::isUtf8(std::string(text).insert(at, "\xE2\x82"))) << at;
        EXPECT_FALSE(codepage::isUtf8(text.substr(0, at) + "\xC3")) << at;
    }
}
