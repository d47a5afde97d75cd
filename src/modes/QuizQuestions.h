#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/PlayBoard.h"
#include "engine/Random.h"

// One question of the quiz: the equation with "?" for its hidden number, that number, and the
// answer first, then the three wrong values.
struct QuizEquation {
    std::string label;
    int answer = 0;
    std::vector<int> allAnswers;
};

// Makes the quiz's questions from the global generator with the board's equation filler, apart from
// any scene. The search is bounded: a question the filler cannot make within its tries falls back to
// one operator, and past that there is no question rather than a frozen window.
class QuizQuestions {
public:
    using Cells = std::vector<BoardCell>;
    // Fills blank cells whose second-to-last text is "=" with operators, operands and the result.
    using Filler = std::function<bool(Cells&)>;

    static constexpr int triesPerBatch = 50;
    // Batches of the drawn operator count before the question takes one operator.
    static constexpr int batchesBeforeOneOperator = 10;
    static constexpr int wrongAnswerCount = 3;
    static constexpr int lowestOffset = -20;
    static constexpr int highestOffset = 20;  // exclusive

    explicit QuizQuestions(Filler filler);

    // A question with one to three operators and any of its numbers hidden; none when not even an
    // equation of one operator could be filled.
    std::optional<QuizEquation> GetNewEquation();
    // Up to `batches` batches of tries at an equation of `count` cells whose cell `hidden` has one
    // answer only; the error line after every failed batch.
    std::optional<Cells> GenerateEquation(int count, int hidden, int batches);
    // The three wrong values: distinct, none equal to the answer, from 20 below to 19 above it.
    static std::vector<int> GenerateRandomAnswers(int realAnswer);
    // The cells' texts one space apart, "?" for cell `hidden`.
    static std::string Label(const Cells& cells, int hidden);
    // The equation's text as the evaluator reads it, with `value` in place of cell `hidden`.
    static std::string EquationText(const Cells& cells, int hidden, const std::string& value);
    // Positions 0..count-1 in the order of a key drawn for each from a new generator seeded from the
    // clock, equal keys keeping their order.
    static std::vector<int> ShuffledOrder(int count);
    static std::vector<int> ShuffledOrder(int count, engine::RandomGenerator& keys);

private:
    std::optional<QuizEquation> MakeEquation(int operators, int batches);
    bool IsGoodTry(Cells& cells, int hidden);

    Filler filler_;
};
