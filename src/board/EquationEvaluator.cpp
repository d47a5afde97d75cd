/*
 * Decides whether a text equation holds, using exact fractions so that 7/2*2=7 is not spoilt by
 * rounding. Evaluate runs a recursive descent parser: Equation reads a Sum on both sides of the
 * equals sign, Sum reads Products and Product reads Numbers, all advancing the shared pos_. Bad
 * syntax and overflow travel as a SyntaxError and become the Error outcome, while a division by
 * zero is carried along as an undefined value.
 */
#include "board/EquationEvaluator.h"

#include <utility>

#include "engine/Log.h"

namespace {

// Products of two 64-bit values and sums of two such products fit, so a value is only refused when
// it does not fit in 64 bits once reduced.
__extension__ using Wide = __int128;

// Euclid's algorithm: exchange stores the remainder in b and hands its old value to a, so 12 and
// 18 pass through 18, 12 and 6 to give 6.
Wide Gcd(Wide a, Wide b) {
    if (a < 0) a = -a;
    while (b != 0) a = std::exchange(b, a % b);
    return a;
}

// Gives lowest terms with a positive denominator, so equal values get equal fields: 6/-4 becomes
// -3/2 and 0/5 becomes 0/1. The denominator must not be zero.
Rational Reduced(Wide num, Wide den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (Wide g = Gcd(num, den); g > 1) {
        num /= g;
        den /= g;
    }
    if (num < INT64_MIN || num > INT64_MAX || den > INT64_MAX) throw OverflowError("arithmetic overflow");
    return {static_cast<int64_t>(num), static_cast<int64_t>(den)};
}

}  // namespace

Rational operator+(Rational a, Rational b) {
    return Reduced(Wide(a.num) * b.den + Wide(b.num) * a.den, Wide(a.den) * b.den);
}

Rational operator-(Rational a, Rational b) {
    return Reduced(Wide(a.num) * b.den - Wide(b.num) * a.den, Wide(a.den) * b.den);
}

Rational operator*(Rational a, Rational b) { return Reduced(Wide(a.num) * b.num, Wide(a.den) * b.den); }

// The caller must rule out a zero b, as Product does; a negative b is fine, since Reduced moves
// the sign to the numerator.
Rational operator/(Rational a, Rational b) { return Reduced(Wide(a.num) * b.den, Wide(a.den) * b.num); }

namespace {

class SyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value that a division by zero made undefined stays undefined through every later operation.
struct Value {
    Rational r;
    bool undefined = false;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    // Both sides are parsed in full before the outcome is chosen, so a syntax error after a
    // division by zero still gives Error.
    EvaluationOutcome Equation() {
        Value left = Sum();
        if (AtEnd()) Fail("the equation has no \"=\"");
        if (text_[pos_] != '=') Fail("unexpected character");
        ++pos_;
        Value right = Sum();
        if (!AtEnd()) Fail(text_[pos_] == '=' ? "a second \"=\"" : "unexpected character");
        if (left.undefined || right.undefined) return EvaluationOutcome::DivisionByZero;
        return left.r == right.r ? EvaluationOutcome::Holds : EvaluationOutcome::DoesNotHold;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }

    [[noreturn]] void Fail(const char* what) const {
        throw SyntaxError(std::string(what) + " at position " + std::to_string(pos_) + " in \"" +
                          std::string(text_) + "\"");
    }

    // Folds from the left, so 8-3-2 is 3; reading whole products as operands makes 2+3*4 equal 14.
    Value Sum() {
        Value v = Product();
        while (!AtEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            char op = text_[pos_++];
            Value rhs = Product();
            Combine(v, rhs, [op](Rational a, Rational b) { return op == '+' ? a + b : a - b; });
        }
        return v;
    }

    Value Product() {
        Value v = Number();
        while (!AtEnd() && (text_[pos_] == '*' || text_[pos_] == '/')) {
            char op = text_[pos_++];
            Value rhs = Number();
            if (op == '/' && !rhs.undefined && rhs.r.num == 0) {
                // Parsing goes on after the zero divisor, so 5/0=5 ends as DivisionByZero and not
                // as an error.
                v.undefined = true;
                continue;
            }
            Combine(v, rhs, [op](Rational a, Rational b) { return op == '*' ? a * b : a / b; });
        }
        return v;
    }

    template <class Op>
    void Combine(Value& v, const Value& rhs, Op op) {
        // An undefined operand skips the arithmetic, leaving r without meaning from here on.
        v.undefined = v.undefined || rhs.undefined;
        if (v.undefined) return;
        try {
            v.r = op(v.r, rhs.r);
        } catch (const OverflowError&) {
            Fail("arithmetic overflow");
        }
    }

    // Takes unsigned digits only: a leading minus or a space is a missing operand, though
    // subtraction may still produce negative values.
    Value Number() {
        if (AtEnd() || text_[pos_] < '0' || text_[pos_] > '9') Fail("missing operand");
        int64_t n = 0;
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            int digit = text_[pos_] - '0';
            if (__builtin_mul_overflow(n, 10, &n) || __builtin_add_overflow(n, digit, &n))
                Fail("number too large");
            ++pos_;
        }
        return {Rational::Of(n), false};
    }

    std::string_view text_;
    size_t pos_ = 0;
};

}  // namespace

EvaluationResult EquationEvaluator::Evaluate(std::string_view equation) {
    try {
        return {Parser(equation).Equation(), {}};
    } catch (const SyntaxError& e) {
        return {EvaluationOutcome::Error, e.what()};
    }
}

// Only malformed or overflowing text is logged; a division by zero is quietly false.
bool EquationEvaluator::IsTrue(std::string_view equation) {
    EvaluationResult result = Evaluate(equation);
    if (result.outcome == EvaluationOutcome::Error) engine::Debug::LogError(engine::Format("[Game] {0}", result.error));
    return result.outcome == EvaluationOutcome::Holds;
}

// The parser knows only the slash for division, so the colon shown on cells is translated. Text is
// appended, so a caller reusing the string clears it first.
void EquationEvaluator::AppendCellText(std::string& equation, std::string_view cellText) {
    for (char c : cellText) equation += c == ':' ? '/' : c;
}
