// Dates, numbers, texts and parameters.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "host/errors.h"
#include "host/format.h"
#include "host/params.h"
#include "host/text.h"
#include "standin/core/byte_words.h"
#include "standin/core/module_registry.h"

namespace {

TEST(Dates, FollowTheCalendar) {
    // Day zero is 30/12/1899, so a real date can be no different from an empty one there.
    EXPECT_TRUE(TData(1899, 12, 30).IsZero());
    EXPECT_EQ(TData(2024, 3, 1) - TData(2024, 2, 1), 29);
    // 1900 divides by 100 but not by 400, so its February has 28 days.
    EXPECT_EQ(TData(1900, 2, 3).FimDoMes(), TData(1900, 2, 28));
    // November has no day 31, so the day falls back to the month's last.
    EXPECT_EQ(TData(2024, 1, 31).IncMonth(-2), TData(2023, 11, 30));
    // Counts the calendar months touched, both ends included, whatever the days: one day apart
    // across a year's end is 2.
    EXPECT_EQ(MonthsBetween({2023, 12, 31}, {2024, 1, 1}), 2);
    EXPECT_EQ(DateToStr({1, 1, 2}), "02/01/0001");
    EXPECT_EQ(FormatDateTime("d 'de' MMMM \"de\" yyyy, mmm/yy", TData{2024, 3, 5}), "5 de março de 2024, mar/24");
    // A text read as text comes back unchanged; only by way of a date does it take the day-first
    // form. The year 1800 lies before day zero and must keep its time of day.
    EXPECT_EQ(TValor{"1800-01-02 03:04:05"}.AsString(), "1800-01-02 03:04:05");
    EXPECT_EQ(TValor{TValor{"1800-01-02 03:04:05"}.AsDateTime()}.AsString(), "02/01/1800 03:04:05");
    for (const char* text : {"", "29/02/2023", "1/13/2024", "01/01/24", "01/01/2024x"})
        EXPECT_THROW(StrToDate(text), EConversao) << text;
    // The bare days that databases give are read at once, and checked as any other date.
    EXPECT_EQ(TValor{"2024-02-29"}.AsDate(), TData(2024, 2, 29));
    EXPECT_EQ(TValor{"9999-12-31"}.AsDate(), TData(9999, 12, 31));
    // The byte \xd9 ends in the same four bits as the digit 9, so a check of those bits alone
    // would accept it.
    for (const char* text : {"2024-02-30", "2023-02-29", "0000-00-00", "2024-13-01", "2024-01-00", "2024-01-0\xd9", "2024-1-05"})
        EXPECT_THROW(TValor{text}.AsDate(), EConversao) << text;
}

TEST(Numbers, MasksRoundTheDecimalValueHalfAwayFromZero) {
    // The double nearest 1.005 lies just below it, yet it must round up as the decimal does. The
    // sign is judged after rounding: -0.004 loses its minus, and -0.001 takes the first section,
    // D. A second section replaces the minus; without one the minus is written.
    const std::tuple<const char*, double, const char*> cases[] = {
        {"#,##0.00", 1.005, "1,01"},
        {"#,##0.00", 1.00499999, "1,00"},
        {"#,##0.00", -999.995, "-1.000,00"},
        {"#,##0.00", -0.004, "0,00"},
        {"##,###,##0.00", 1234567890123.45, "1.234.567.890.123,45"},
        {"#,##0.00D;#,##0.00C", -1234.5, "1.234,50C"},
        {"#,##0.00D;#,##0.00C", -0.001, "0,00D"},
        {"#,##0.00D", -1234.5, "-1.234,50D"},
        {"##0.00%;(##0.00)%", -12.345, "(12,35)%"},
        {"0000", 12, "0012"},
        {"0000", 123456, "123456"},
        {"#,#", 0, ""},
        {"##,###,##0.", 1234.5, "1.235"},
        {"0.0##", 0.05, "0,05"},
        {"'n. '0", 1e20, "n. 100000000000000000000"},
        {"'unclosed", 1, "unclosed"},
    };
    // Twice over, so that the masks kept parsed from the first round, in any order, serve the second.
    for (int round = 0; round < 2; ++round)
        for (const auto& [mask, value, text] : cases) EXPECT_EQ(FormatFloat(mask, value), text) << mask << " in round " << round;
    // The nearest double to -2.675 is slightly closer to zero, so rounding its binary value would
    // give -2.67.
    EXPECT_EQ(RoundValor(-2.675), -2.68);
    EXPECT_THROW(FormatFloat("0.00", std::numeric_limits<double>::infinity()), EConversao);
}

/// Whole units of the last decimal as a mask with that many decimals and a separator every three digits writes them.
std::string Grouped(std::int64_t units, int decimals) {
    std::string digits = std::to_string(units < 0 ? -units : units);
    // Pads until one digit is left for the whole part: 5 units with 2 decimals become 005, written
    // 0,05.
    if (digits.size() <= static_cast<std::size_t>(decimals)) digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - decimals);
    // Works from the right, so earlier insertions do not shift later places: 1234567 gets points
    // at 4 and then at 1. Stopping at 0 keeps 999 from starting with a point, and the signed type
    // lets the place go below zero.
    for (auto at = static_cast<std::ptrdiff_t>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ".");
    return (units < 0 ? "-" : "") + whole + (decimals > 0 ? "," + digits.substr(digits.size() - decimals) : "");
}

TEST(Numbers, MasksWriteEveryAmountDigitForDigit) {
    // Amounts of every length, signs and zeros among the digits, up to the largest whole cents that a double holds exactly.
    std::mt19937_64 random{20};
    // Chosen by hand for the edges: zero, single cents, and both sides of where a digit or
    // separator is added.
    std::vector<std::int64_t> amounts{0, 1, -1, 5, 10, 99, 100, 101, 999, 1000, 100000, 99999999, 100000000};
    // The limits run from 10 to 10^15, with 200 draws each. Every draw is tried with both signs
    // and with its last three digits made zeros, as 1234567 becomes 1234000.
    for (std::int64_t limit = 10; limit < (std::int64_t{1} << 53); limit *= 10)
        for (int draw = 0; draw < 200; ++draw) {
            const auto amount = static_cast<std::int64_t>(random() % limit);
            amounts.insert(amounts.end(), {amount, -amount, amount / 1000 * 1000});
        }
    for (const std::int64_t cents : amounts) {
        const double value = static_cast<double>(cents) / 100;
        const std::string text = Grouped(cents, 2);
        // A mask with a second section shows the sign by its letter or brackets, so the minus is
        // taken off the expected text.
        const std::string magnitude = cents < 0 ? text.substr(1) : text;
        ASSERT_EQ(FormatFloat("#,##0.00", value), text) << cents;
        ASSERT_EQ(FormatFloat("#,##0.00D;#,##0.00C", value), magnitude + (cents < 0 ? "C" : "D")) << cents;
        ASSERT_EQ(FormatFloat("#,##0.00;(#,##0.00)", value), cents < 0 ? "(" + magnitude + ")" : text) << cents;
        std::string plain = text;
        std::erase(plain, '.');
        ASSERT_EQ(FormatFloat("0.00", value), plain) << cents;
        ASSERT_EQ(FormatFloat("#,##0", static_cast<double>(cents)), Grouped(cents, 0)) << cents;
        ASSERT_EQ(FormatFloat("#,##0.0000", static_cast<double>(cents) / 10000), Grouped(cents, 4)) << cents;
        // Decimals that may be left out go when they are zeros, from the right.
        std::string optional = text;
        // The order matters: 1,00 first becomes 1,0 and only then 1, while 1,50 stops at 1,5 and
        // 1,05 stays whole.
        if (optional.ends_with("0")) optional.pop_back();
        if (optional.ends_with(",0")) optional.resize(optional.size() - 2);
        ASSERT_EQ(FormatFloat("#,##0.##", value), optional) << cents;
    }
    // Leading zeros beyond any double's digits.
    EXPECT_EQ(FormatFloat(std::string(1000, '0'), 7), std::string(999, '0') + "7");
}

TEST(Values, ConvertOnReading) {
    EXPECT_EQ(TValor{5000000000.0}.AsString(), "5000000000");
    for (const std::int64_t whole :
         {std::int64_t{0}, std::int64_t{-7}, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()})
        EXPECT_EQ(TValor{whole}.AsString(), std::to_string(whole));
    // The sum is 0.30000000000000004 as a double; the text must not show that tail.
    EXPECT_EQ(TValor{0.1 + 0.2}.AsString(), "0,3");
    EXPECT_EQ(TValor{" 1,5 "}.AsFloat(), 1.5);
    // An empty text reads as 0, but a null value is not equal to 0.
    EXPECT_EQ(TValor{""}.AsInteger(), 0);
    EXPECT_TRUE(TValor{2} == TValor{2.0});
    EXPECT_FALSE(TValor{} == TValor{0});
    // The last text has twenty digits, more than 64 bits hold, and must raise rather than wrap
    // round.
    for (const char* text : {"1x", "1,5", "+-1", "99999999999999999999"}) EXPECT_THROW(StrToInt(text), EConversao) << text;
    for (const char* text : {"1.234,5", "nan", "1e999"}) EXPECT_THROW(StrToFloat(text), EConversao) << text;
}

TEST(Texts, CountCharactersRatherThanBytes) {
    // Copy counts from 1. Splitting keeps an empty piece in the middle but not at the end, so
    // a--b----c-- gives a, b, an empty one and c. Spaced letters are joined only when the whole
    // text is spaced, so "A receber" stays, and a number without the length of a CNPJ is returned
    // as it came.
    const std::pair<std::string, const char*> cases[] = {
        {Copy("Ação social", 2, 3), "ção"},
        {AnsiUpperCase("ação nº 1 ÷ –"), "AÇÃO Nº 1 ÷ –"},
        {CapitalizeCaption("ÁGUA E LUZ  DAS (FILIAIS)"), "Água e Luz  das (Filiais)"},
        {LimparAcentuacao("ÇÃO é ü."), "CAO e u."},
        {LimparStrToAlphaNumeric("-1.234,50%"), "-1234,50"},
        {LimparStrToAlphaNumeric(" - ", "0"), "0"},
        {PorEspacosEntreLetras("Já é"), "J á   é"},
        {TiraEspacosEntreLetras("J á   é"), "Já é"},
        {TiraEspacosEntreLetras("A receber"), "A receber"},
        {Juntar(StrToStrArray("a--b----c--", "--"), "|"), "a|b||c"},
        {FormatarInscrFederal(TTipoInscricao::CNPJ, "12345678000195"), "12.345.678/0001-95"},
        {FormatarInscrFederal(TTipoInscricao::CNPJ, "123.456.789-09"), "123.456.789-09"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_EQ(Length("Ação"), 4);
}

// Short texts are compared a word at a time, the last word overlapping the one before, so a difference is tried at every place of
// every length up to beyond two words.
TEST(Texts, DifferWhereverOneByteDiffers) {
    for (std::size_t length = 0; length <= 20; ++length) {
        const std::string text(length, 'a');
        EXPECT_TRUE(standin::byte_words::Same(text, std::string(length, 'a'))) << length;
        EXPECT_FALSE(standin::byte_words::Same(text, text + 'a')) << length;
        for (std::size_t at = 0; at < length; ++at) {
            std::string other = text;
            other[at] = 'b';
            // Tried in both orders, since equality may not depend on which text comes first.
            EXPECT_FALSE(standin::byte_words::Same(text, other)) << length << " " << at;
            EXPECT_FALSE(standin::byte_words::Same(other, text)) << length << " " << at;
        }
    }
}

TEST(Parameters, IgnoreCaseAndNeverMove) {
    TnpqPowerParam params;
    // The reference is kept while a hundred more parameters are added, so growth must not move
    // existing items. The later write under a name in capitals, accents included, must reach this
    // same item.
    const TnpqParamItem& item = params["pSeção"];
    for (int other = 0; other < 100; ++other) params.SetValues("p" + std::to_string(other), other);
    params.SetValues("PSEÇÃO", "abc");
    EXPECT_EQ(item.GetAsString(), "abc");
    // Text that is no number gives the default here, while GetAsInteger raises.
    EXPECT_EQ(params.Inteiro("pSeção", 3), 3);
    EXPECT_THROW(item.GetAsInteger(), EConversao);
    // p1 holds 1 and p2 holds 2, so being other than zero is not enough to set a flag.
    EXPECT_TRUE(params.Flag("P1"));
    EXPECT_FALSE(params.Flag("P2"));
    EXPECT_EQ(params.GetValues("unknown"), "");
    // Asked after the read above, which must not have created the parameter.
    EXPECT_FALSE(params.ParamExists("unknown"));
}

TEST(Modules, ExistWhileTheyAreRegistered) {
    const auto make = [] { return std::make_unique<TnDM>(); };
    {
        // The inner registration of the same name ends first, and its end must leave the outer one
        // in force.
        const standin::ModuleRegistration outer{"TnTest", make};
        { const standin::ModuleRegistration inner{"TnTest", make}; }
        EXPECT_TRUE(CriarDMNovo("TnTest"));
    }
    EXPECT_THROW(CriarDMNovo("TnTest"), EErro);
}

}  // namespace
