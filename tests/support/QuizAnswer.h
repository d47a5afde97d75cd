#pragma once

#include <string>

#include "board/EquationEvaluator.h"

// Whether `value` in place of the "?" of a quiz question's label makes its equation hold: the right
// answer worked out from the label alone.
inline bool AnswersQuiz(const std::string& label, int value) {
    if (value < 0) return false;
    std::string text;
    size_t start = 0;
    while (start < label.size()) {
        size_t end = label.find(' ', start);
        if (end == std::string::npos) end = label.size();
        const std::string word = label.substr(start, end - start);
        EquationEvaluator::AppendCellText(text, word == "?" ? std::to_string(value) : word);
        start = end + 1;
    }
    return EquationEvaluator::IsTrue(text);
}
