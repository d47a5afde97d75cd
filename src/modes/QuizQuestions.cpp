/*
 * Builds quiz questions by trial. MakeEquation picks the shape and the hidden number,
 * GenerateEquation lets the filler write blank cells until IsGoodTry accepts them, and the result
 * becomes a label, an answer and four values. GetNewEquation allows 500 tries with the drawn
 * operator count, then 50 with one operator, then gives up. ShuffledOrder stands apart from this
 * path; the controller uses it to place the answers and to pick the buttons a hint hides.
 */
#include "modes/QuizQuestions.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "board/EquationEvaluator.h"
#include "engine/Format.h"
#include "engine/Log.h"

QuizQuestions::QuizQuestions(Filler filler) : filler_(std::move(filler)) {}

std::optional<QuizEquation> QuizQuestions::GetNewEquation() {
    // The upper bound is exclusive, so this draws 1, 2 or 3.
    int operators = engine::Random::Range(1, 4);
    if (std::optional<QuizEquation> equation = MakeEquation(operators, batchesBeforeOneOperator)) return equation;
    engine::Debug::LogWarningFormat("[Quiz Mode] No equation of {0} operators in {1} tries; one operator instead", operators,
                                    triesPerBatch * batchesBeforeOneOperator);
    if (std::optional<QuizEquation> equation = MakeEquation(1, 1)) return equation;
    engine::Debug::LogError("[Quiz Mode] No equation of one operator could be generated either; the quiz ends");
    return std::nullopt;
}

std::optional<QuizEquation> QuizQuestions::MakeEquation(int operators, int batches) {
    // n operators need n + 1 operands, the equals sign and the result. Two operators give 7 cells,
    // as in 2 + 3 * 4 = 14, with numbers at indexes 0, 2, 4 and 6 and the sign at 5. Doubling a
    // draw from 0 to 3 therefore lands on a number, never on an operator or the sign.
    const int count = 2 * operators + 3;
    const int hidden = 2 * engine::Random::Range(0, operators + 2);
    engine::Debug::LogFormat("Hidden index: {0} | Cells Count: {1} ({2})", hidden, count, operators);
    std::optional<Cells> cells = GenerateEquation(count, hidden, batches);
    if (!cells) return std::nullopt;

    QuizEquation equation;
    equation.label = Label(*cells, hidden);
    equation.answer = std::stoi((*cells)[hidden].text);
    equation.allAnswers.push_back(equation.answer);
    for (int wrong : GenerateRandomAnswers(equation.answer)) equation.allAnswers.push_back(wrong);
    return equation;
}

std::optional<QuizQuestions::Cells> QuizQuestions::GenerateEquation(int count, int hidden, int batches) {
    for (int batch = 0; batch < batches; ++batch) {
        for (int attempt = 0; attempt < triesPerBatch; ++attempt) {
            // Each try starts from blank cells, so nothing a failed fill wrote carries over.
            Cells cells(static_cast<size_t>(count));
            cells[cells.size() - 2].text = "=";
            if (!IsGoodTry(cells, hidden)) continue;
            std::string answer = "Answer: ";
            for (const BoardCell& cell : cells) answer += "[" + cell.text + "]";
            engine::Debug::Log(answer);
            return cells;
        }
        engine::Debug::LogError("[Quiz Mode] Something went wrong while generating equation");
    }
    return std::nullopt;
}

// The filled equation holds as a board equation must; and it must hold for its hidden number alone:
// with a factor 0 beside it ("? * 0 = 0") every button would be right. The hidden number stands once
// in the equation, so its side is a line or a hyperbola in it: one other value that also holds means
// that every value does.
bool QuizQuestions::IsGoodTry(Cells& cells, int hidden) {
    if (!filler_(cells)) return false;
    const std::string& answer = cells[hidden].text;
    if (!EquationEvaluator::IsTrue(EquationText(cells, hidden, answer))) return false;
    // The next value up is the probe. In 3 + ? = 7, 4 holds and 5 does not, so the try is kept; in
    // ? * 0 = 0 both hold and it is rejected.
    return !EquationEvaluator::IsTrue(EquationText(cells, hidden, std::to_string(std::stoll(answer) + 1)));
}

std::string QuizQuestions::Label(const Cells& cells, int hidden) {
    std::string label;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
        if (i > 0) label += ' ';
        label += i == hidden ? "?" : cells[i].text;
    }
    return label;
}

std::string QuizQuestions::EquationText(const Cells& cells, int hidden, const std::string& value) {
    std::string text;
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        EquationEvaluator::AppendCellText(text, i == hidden ? value : cells[i].text);
    return text;
}

std::vector<int> QuizQuestions::GenerateRandomAnswers(int realAnswer) {
    std::vector<int> wrong;
    while (static_cast<int>(wrong.size()) < wrongAnswerCount) {
        // For an answer of 5, offset -8 gives -3, so wrong values can be negative. Offset 0 would
        // repeat the right answer.
        int offset = engine::Random::Range(lowestOffset, highestOffset);
        int value = realAnswer + offset;
        // At most 2 of the 39 offsets are taken: a draw is kept nine times in ten or more.
        if (offset == 0 || std::find(wrong.begin(), wrong.end(), value) != wrong.end()) continue;
        wrong.push_back(value);
    }
    return wrong;
}

std::vector<int> QuizQuestions::ShuffledOrder(int count) {
    auto clockSeed = std::chrono::system_clock::now().time_since_epoch().count();
    engine::RandomGenerator keys(static_cast<int32_t>(clockSeed));
    return ShuffledOrder(count, keys);
}

std::vector<int> QuizQuestions::ShuffledOrder(int count, engine::RandomGenerator& keys) {
    std::vector<int> key(static_cast<size_t>(count));
    for (int& k : key) k = keys.Next();
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // Positions are sorted by their keys while the keys stay put: keys 40, 10, 25 give the order
    // 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&key](int a, int b) { return key[a] < key[b]; });
    return order;
}
