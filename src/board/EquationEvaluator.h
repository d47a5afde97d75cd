#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// An exact rational with a 64-bit numerator and a positive denominator, always in lowest terms,
// so equality is member-wise. A result that does not fit in 64 bits once reduced throws OverflowError.
struct Rational {
    int64_t num = 0;
    int64_t den = 1;

    static Rational Of(int64_t n) { return {n, 1}; }
    bool operator==(const Rational&) const = default;
};

class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Rational operator+(Rational a, Rational b);
Rational operator-(Rational a, Rational b);
Rational operator*(Rational a, Rational b);
// b must not be zero: the caller decides what a division by zero means.
Rational operator/(Rational a, Rational b);

enum class EvaluationOutcome { Holds, DoesNotHold, DivisionByZero, Error };

struct EvaluationResult {
    EvaluationOutcome outcome = EvaluationOutcome::Error;
    std::string error;  // the description, for Error only
};

// The game's single arithmetic authority: an equation text of unsigned integer literals, "+", "-",
// "*", "/" and one "=", under the usual precedence, "/" as the exact quotient.
class EquationEvaluator {
public:
    static EvaluationResult Evaluate(std::string_view equation);
    // True when the equation holds. An error is logged "[Game] {0}" and counts as false; a division
    // by zero equals no number and is false without a log.
    static bool IsTrue(std::string_view equation);
    // Appends one cell's text to an equation text, with ":" written as "/".
    static void AppendCellText(std::string& equation, std::string_view cellText);
};
