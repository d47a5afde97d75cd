/*
 * Checks quiz questions from the label a player reads back to the arithmetic behind it. The bulk
 * test fills cells with the real board generator, splits the finished label into words, puts the
 * offered values in place of the question mark and lets the evaluator judge the result. The other
 * tests pass a scripted fill function or call static helpers, so retries, labels, wrong values and
 * shuffling can be checked apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "board/BoardGenerator.h"
#include "board/BoardTestSupport.h"
#include "board/EquationEvaluator.h"
#include "modes/QuizQuestions.h"
#include "support/LogCapture.h"
#include "support/MutedLog.h"

namespace {

// The function-local statics are built once, on first use, and shared by later calls. The table
// comes first because the generator is constructed from it.
BoardGenerator& Filler() {
    static const OperatorTable table = OperatorTable::Load(kAssets);
    static BoardGenerator filler(table);
    return filler;
}

QuizQuestions Questions() {
    return QuizQuestions([](QuizQuestions::Cells& cells) { return Filler().GenerateMissingCells(cells); });
}

// The label's texts, "?" included, one per cell.
std::vector<std::string> Words(const std::string& label) {
    std::vector<std::string> words;
    size_t start = 0;
    // The bound is <= because the last word sets start to size() + 1, which ends the loop. An
    // empty label therefore still gives one empty word, and two spaces in a row give an empty word
    // between them.
    while (start <= label.size()) {
        size_t end = label.find(' ', start);
        if (end == std::string::npos) end = label.size();
        words.push_back(label.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

std::string WithValue(const std::vector<std::string>& words, int value) {
    std::string text;
    for (const std::string& word : words) EquationEvaluator::AppendCellText(text, word == "?" ? std::to_string(value) : word);
    return text;
}

// Every question over many seeds: the equation holds with its answer and with no wrong value, and
// its wrong values are three, distinct, apart from the answer and within 20 below and 19 above it.
TEST(QuizQuestions, HundredThousandQuestionsHoldForTheirAnswerAlone) {
    MutedLog muted;
    QuizQuestions questions = Questions();
    std::set<int> operatorCounts, hiddenPlaces;
    for (int seed = 0; seed < 100000; ++seed) {
        // Seeding before each question lets the seed printed on failure lead back to the same
        // draws.
        engine::Random::InitState(seed);
        std::optional<QuizEquation> question = questions.GetNewEquation();
        ASSERT_TRUE(question) << seed;
        std::vector<std::string> words = Words(question->label);
        ASSERT_TRUE(words.size() == 5 || words.size() == 7 || words.size() == 9) << question->label;
        ASSERT_EQ(std::count(words.begin(), words.end(), "?"), 1) << question->label;
        ASSERT_EQ(words[words.size() - 2], "=") << question->label;
        // An equation with n operators has n + 1 operands, an equals sign and a result, 2n + 3
        // words in all, so 5, 7 and 9 words give 1, 2 and 3.
        operatorCounts.insert(static_cast<int>(words.size() - 3) / 2);
        // Counting from the end lets all lengths share one set: the result is at -1 whatever the
        // length, while the first operand is at -5, -7 or -9.
        hiddenPlaces.insert(static_cast<int>(std::find(words.begin(), words.end(), "?") - words.begin()) -
                            static_cast<int>(words.size()));
        ASSERT_TRUE(EquationEvaluator::IsTrue(WithValue(words, question->answer))) << question->label;

        const std::vector<int>& all = question->allAnswers;
        ASSERT_EQ(all.size(), 4u);
        ASSERT_EQ(all[0], question->answer);
        ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 4u) << question->label;
        for (size_t i = 1; i < all.size(); ++i) {
            int offset = all[i] - question->answer;
            ASSERT_TRUE(offset >= -20 && offset <= 19 && offset != 0) << question->label;
            // The evaluator reads no negative literal; a negative value is no operand of these equations.
            if (all[i] >= 0) {
                ASSERT_FALSE(EquationEvaluator::IsTrue(WithValue(words, all[i]))) << question->label << " with " << all[i];
            }
        }
    }
    EXPECT_EQ(operatorCounts, (std::set<int>{1, 2, 3}));
    // From the result (2 before the end) to the first operand (9 before the end).
    EXPECT_EQ(hiddenPlaces, (std::set<int>{-9, -7, -5, -3, -1}));
}

TEST(QuizQuestions, TheLabelShowsTheCellsWithTheHiddenOneAsAQuestionMark) {
    LogCapture log;
    MutedLog muted;
    QuizQuestions questions([](QuizQuestions::Cells& cells) {
        const char* texts[] = {"12", "-", "7", "=", "5"};
        for (size_t i = 0; i < cells.size(); ++i) cells[i].text = texts[i];
        return true;
    });
    std::optional<QuizQuestions::Cells> cells = questions.GenerateEquation(5, 0, 1);
    ASSERT_TRUE(cells);
    EXPECT_EQ(log.CountExactly("Answer: [12][-][7][=][5]"), 1);
    EXPECT_EQ(QuizQuestions::Label(*cells, 0), "? - 7 = 5");
    EXPECT_EQ(QuizQuestions::Label(*cells, 2), "12 - ? = 5");
    EXPECT_EQ(QuizQuestions::Label(*cells, 4), "12 - 7 = ?");
}

// A search that never succeeds ends: ten batches with their error line, one operator, one batch
// more, and then no question.
TEST(QuizQuestions, AnEquationThatNeverFillsEndsTheSearchAfterOneOperatorFailsToo) {
    LogCapture log;
    MutedLog muted;
    std::set<size_t> lengths;
    int tries = 0;
    QuizQuestions questions([&](QuizQuestions::Cells& cells) {
        ++tries;
        lengths.insert(cells.size());
        return false;
    });
    engine::Random::InitState(3);
    EXPECT_FALSE(questions.GetNewEquation());
    // The ten ordinary batches and the final one-operator batch each use up triesPerBatch fills,
    // hence 11.
    EXPECT_EQ(tries, 11 * QuizQuestions::triesPerBatch);
    EXPECT_TRUE(lengths.contains(5));
    EXPECT_EQ(log.CountExactly("[Quiz Mode] Something went wrong while generating equation"), 11);
    EXPECT_EQ(log.Count("one operator instead"), 1);
    EXPECT_EQ(log.CountStartingWith("[Quiz Mode] No equation of one operator", engine::LogType::Error), 1);
}

// A fill for which every value would hold, or which does not hold at all, is tried again.
TEST(QuizQuestions, AnEquationThatHoldsForAnyValueOrForNoneIsTriedAgain) {
    MutedLog muted;
    const std::vector<std::vector<const char*>> fills{{"0", "*", "5", "=", "0"}, {"3", "+", "3", "=", "7"},
                                                      {"2", "*", "5", "=", "10"}};
    size_t next = 0;
    QuizQuestions questions([&](QuizQuestions::Cells& cells) {
        // With the cell at index 2 hidden, 0 * ? = 0 holds for any value and 3 + ? = 7 fails for
        // its own 3, so both are turned down and 2 * ? = 10 is kept. at() throws if a fourth fill
        // is asked for.
        const auto& texts = fills.at(next++);
        for (size_t i = 0; i < cells.size(); ++i) cells[i].text = texts[i];
        return true;
    });
    std::optional<QuizQuestions::Cells> cells = questions.GenerateEquation(5, 2, 1);
    ASSERT_TRUE(cells);
    EXPECT_EQ(next, 3u);
    EXPECT_EQ((*cells)[4].text, "10");
}

TEST(QuizQuestions, WrongValuesMayBeNegativeOrZeroButNeverTheAnswer) {
    std::set<int> seen;
    for (int seed = 0; seed < 2000; ++seed) {
        engine::Random::InitState(seed);
        for (int value : QuizQuestions::GenerateRandomAnswers(3)) {
            ASSERT_NE(value, 3);
            seen.insert(value);
        }
    }
    EXPECT_TRUE(seen.contains(-17));
    EXPECT_TRUE(seen.contains(0));
    // Offsets of -20 to 19 around 3 span -17 to 22, which is 40 values; without 3 itself 39
    // remain. The two ends and the size together show that the whole range comes up.
    EXPECT_EQ(*seen.begin(), -17);
    EXPECT_EQ(*seen.rbegin(), 22);
    EXPECT_EQ(seen.size(), 39u);
}

TEST(QuizQuestions, TheShuffledOrderIsAPermutationSortedByItsKeys) {
    engine::RandomGenerator keys(11);
    engine::RandomGenerator same(11);
    std::vector<int> order = QuizQuestions::ShuffledOrder(4, keys);
    // Equal seeds give equal sequences, so this replays the keys ShuffledOrder drew, and a braced
    // list is evaluated left to right, which keeps them in order. Keys 9, 2, 7, 4 would give the
    // order 1, 3, 2, 0.
    std::vector<int> drawn{same.Next(), same.Next(), same.Next(), same.Next()};
    ASSERT_EQ(order.size(), 4u);
    for (size_t i = 1; i < order.size(); ++i) EXPECT_LE(drawn[order[i - 1]], drawn[order[i]]);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
