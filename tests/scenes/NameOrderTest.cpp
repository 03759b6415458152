/*
 * Sorts one given list with both functions and compares each result with the order its table row
 * expects. The centre order tells case apart, so "Biblioteca" (B is 66) comes before "aula" (a is
 * 97); the classroom order folds case first and puts "aula" ahead. Both sort in place, so the rows
 * also show that names come back with the spelling they went in with.
 */
#include "scenes/NameOrder.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QString kAlamoComposed = QString::fromUtf8("\u00C1lamo");
// Begins with a plain A, which is below Z, so comparing the raw code points would put it before
// "Zafra". Both orders are expected to put it after, as they do with the composed U+00C1, and to
// return it still decomposed: QString equality does not normalise, so a recomposed result would
// fail.
const QString kAlamoDecomposed = QString::fromUtf8("A\u0301lamo");

struct OrderCase {
    const char* name;
    QStringList given;
    QStringList centres;
    QStringList classrooms;
};

class NameOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NameOrder, SortsLikeThePickers) {
    // The sorts change their argument, so each one gets a fresh copy of the row's list.
    QStringList centres = GetParam().given;
    scenes::sortCentreNames(centres);
    EXPECT_EQ(centres, GetParam().centres);
    QStringList classrooms = GetParam().given;
    scenes::sortClassroomNames(classrooms);
    EXPECT_EQ(classrooms, GetParam().classrooms);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameOrder,
    ::testing::Values(
        OrderCase{"case", {"aula", "Biblioteca"}, {"Biblioteca", "aula"}, {"aula", "Biblioteca"}},
        OrderCase{"case_reversed",
                  {"Biblioteca", "aula"},
                  {"Biblioteca", "aula"},
                  {"aula", "Biblioteca"}},
        OrderCase{"composed_accent",
                  {kAlamoComposed, "Zafra"},
                  {"Zafra", kAlamoComposed},
                  {"Zafra", kAlamoComposed}},
        OrderCase{"decomposed_accent",
                  {kAlamoDecomposed, "Zafra"},
                  {"Zafra", kAlamoDecomposed},
                  {"Zafra", kAlamoDecomposed}},
        OrderCase{"ungrouped_first",
                  {"0 Aula", " Sin grupo", "Aula"},
                  {" Sin grupo", "0 Aula", "Aula"},
                  {" Sin grupo", "0 Aula", "Aula"}},
        // U+FF21 is one UTF-16 unit above the surrogates U+1D400 needs, yet the smaller
        // code point.
        OrderCase{"code_points_not_utf16_units",
                  {QString::fromUtf8("\U0001D400"), QString::fromUtf8("\uFF21")},
                  {QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001D400")},
                  {QString::fromUtf8("\uFF21"), QString::fromUtf8("\U0001D400")}},
        // "İ" lower-cases to "i" and a combining dot, which sorts after "b"; a one-letter
        // mapping would put "İa" first.
        OrderCase{"full_lower_case_mapping",
                  {QString::fromUtf8("\u0130a"), "ib"},
                  {"ib", QString::fromUtf8("\u0130a")},
                  {"ib", QString::fromUtf8("\u0130a")}},
        // Equal apart from case: the classroom order keeps the given order.
        OrderCase{"stable",
                  {"AULA", "aula", "Aula"},
                  {"AULA", "Aula", "aula"},
                  {"AULA", "aula", "Aula"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
