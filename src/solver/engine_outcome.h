// How the expression engine and its polynomial operations report: a working text, or one of
// the fixed error texts that ends the work on it.
#pragma once

#include <string>
#include <string_view>

#include "solution/solve_messages.h"

namespace trivelda {

// The outcome of one step of the engine. The error is kept apart from the text, so that no
// text a user typed can pass for an error, nor an error for a text.
struct engine_outcome {
  std::string text;
  std::string_view error;  // empty on success, else one of the texts below

  bool ok() const { return error.empty(); }
};

inline engine_outcome engine_failure(std::string_view error) {
  return engine_outcome{std::string(), error};
}

// Preparing the sides of an equation.
inline constexpr std::string_view kMissingEqualsSign = "ERROR: MISSING EQUALS SIGN (=)";
inline constexpr std::string_view kMoreThanOneEqualsSign = "ERROR: MORE THAN ONE EQUALS SIGN (=)";
inline constexpr std::string_view kLeftSideEmpty = "ERROR: LEFT HAND SIDE OF THE EQUATION IS EMPTY";
inline constexpr std::string_view kRightSideEmpty =
    "ERROR: RIGHT HAND SIDE OF THE EQUATION IS EMPTY";
inline constexpr std::string_view kNoDataLeft =
    "ERROR: NO DATA IN THE LEFT HAND SIDE OF THE EQUATION";
inline constexpr std::string_view kNoDataRight =
    "ERROR: NO DATA IN THE RIGHT HAND SIDE OF THE EQUATION";

// Parentheses and operands.
inline constexpr std::string_view kParenthesesDoNotMatch = "ERROR: PARENTHESES DO NOT MATCH";
inline constexpr std::string_view kMissingLeftParenthesis = "ERROR: MISSING LEFT PARENTHESIS";
inline constexpr std::string_view kMissingRightParenthesis = "ERROR: MISSING RIGHT PARENTHESIS";
inline constexpr std::string_view kMissingPowerValue = "ERROR: MISSING POWER VALUE";
inline constexpr std::string_view kEmptyOperation = "ERROR: 001";
inline constexpr std::string_view kEmptyCollection = "ERROR: 002";

// Values and operations.
inline constexpr std::string_view kIncorrectPowerValue = "ERROR: INCORRECT POWER VALUE";
inline constexpr std::string_view kVariablePowerValue =
    "ERROR: INCORRECT POWER VALUE<br>A variable cannot be used as a power.<br>A variabe cannot "
    "be raised to the negative or zero power.";
inline constexpr std::string_view kDivisionByZero = "ERROR: DIVISION BY ZERO";
inline constexpr std::string_view kIncorrectFraction = "ERROR: INCORRECT FRACTION";
inline constexpr std::string_view kNotLinear = "ERROR: NOT A LINEAR EQUATION";
// "ERROR: VALUE OUT OF RANGE" is kValueOutOfRange of solve_messages.h.

}  // namespace trivelda
