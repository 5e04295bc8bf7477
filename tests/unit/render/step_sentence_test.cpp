// The sentence above each step block on worked systems of every method and case, in English,
// German and French: every reason with a sentence occurs, its places filled with the equations as
// the lines label them (primes once a combination has taken an equation's place), the unknown and
// the factor as a pupil writes it; a subtraction of a negative multiple is said as an addition.
#include "render/step_sentence.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "solver/solve_system.h"
#include "support/system_input_of.h"

namespace trivelda {
namespace {

struct worked_case {
  const char* name;
  system_input input;
  // The sentences of the blocks that have one, in order, in English, German and French.
  struct said_in {
    std::vector<std::string> english, german, french;
  } sentences;
};

const std::array<int, 3> kLanguages{kEnglish, detect_language("de"), detect_language("fr")};

system_input grid(solve_method method, const std::vector<std::vector<std::string>>& rows) {
  system_input input = testing::input_of(method, rows);
  input.language = kEnglish;
  return input;
}

system_input typed(solve_method method, const std::vector<std::string>& equations) {
  system_input input;
  input.language = kEnglish;
  input.method = method;
  input.mode = entry_mode::equations;
  input.equations = static_cast<int>(equations.size());
  for (std::size_t r = 0; r < equations.size(); ++r) input.typed[r] = equations[r];
  return input;
}

TEST(StepSentence, WorkedSystemsSayWhyEveryBlockWasWritten) {
  const std::vector<worked_case> cases = {
      {"Cramer's rule with fractions to reduce and both scalings",
       grid(solve_method::cramer, {{"2/4", "1/3", "1"}, {"2", "4", "6"}}),
       {{
            "The system as it is given.",
            "Reduce the fractions to lowest terms.",
            "Multiply equation (1) by 6, the least common multiple of its denominators, to clear "
            "the fractions.",
            "Equation (2) stays as it is.",
            "Equation (1) stays as it is.",
            "Divide equation (2) by 2, the greatest common divisor of its numbers.",
            "The system with whole numbers.",
            "Work out the determinant ∆ of the coefficients.",
            "For ∆₁, replace the column of x by the right-hand sides.",
            "For ∆₂, replace the column of y by the right-hand sides.",
            "By Cramer's rule, x = ∆₁ / ∆.",
            "By Cramer's rule, y = ∆₂ / ∆.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Kürze die Brüche vollständig.",
            "Multipliziere Gleichung (1) mit 6, dem kleinsten gemeinsamen Vielfachen ihrer Nenner, "
            "damit die Brüche wegfallen.",
            "Gleichung (2) bleibt, wie sie ist.",
            "Gleichung (1) bleibt, wie sie ist.",
            "Dividiere Gleichung (2) durch 2, den größten gemeinsamen Teiler ihrer Zahlen.",
            "Das Gleichungssystem mit ganzen Zahlen.",
            "Berechne die Determinante ∆ der Koeffizientenmatrix.",
            "Ersetze für ∆₁ die Spalte von x durch die rechten Seiten.",
            "Ersetze für ∆₂ die Spalte von y durch die rechten Seiten.",
            "Nach der Cramerschen Regel gilt x = ∆₁ / ∆.",
            "Nach der Cramerschen Regel gilt y = ∆₂ / ∆.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "Le système tel qu’il est donné.",
            "On simplifie les fractions pour les rendre irréductibles.",
            "On multiplie l’équation (1) par 6, le plus petit commun multiple de ses "
            "dénominateurs, pour supprimer les fractions.",
            "L’équation (2) reste inchangée.",
            "L’équation (1) reste inchangée.",
            "On divise l’équation (2) par 2, le plus grand commun diviseur de ses nombres.",
            "Le système à coefficients entiers.",
            "On calcule le déterminant ∆ de la matrice des coefficients.",
            "Pour ∆₁, on remplace la colonne de x par les seconds membres.",
            "Pour ∆₂, on remplace la colonne de y par les seconds membres.",
            "D’après la règle de Cramer, x = ∆₁ / ∆.",
            "D’après la règle de Cramer, y = ∆₂ / ∆.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
      {"substitution",
       grid(solve_method::substitution, {{"-2", "3", "7"}, {"1", "-1", "1"}}),
       {{
            "The system as it is given.",
            "Express x from equation (1).",
            "Substitute this expression for x into equation (2).",
            "Solve this equation for y: multiply out, collect like terms, divide by the "
            "coefficient.",
            "Put the value found back in to work out x.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Löse Gleichung (1) nach x auf.",
            "Setze diesen Term für x in Gleichung (2) ein.",
            "Löse diese Gleichung nach y auf: Klammern auflösen, zusammenfassen, durch den "
            "Koeffizienten dividieren.",
            "Setze den gefundenen Wert ein, um x zu berechnen.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "Le système tel qu’il est donné.",
            "On exprime x à partir de l’équation (1).",
            "On remplace x par cette expression dans l’équation (2).",
            "On résout cette équation d’inconnue y : on développe, on réduit, puis on divise par "
            "le coefficient.",
            "On reporte la valeur trouvée pour calculer x.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
      {"elimination, a negative factor",
       grid(solve_method::elimination, {{"3", "2", "12"}, {"2", "3", "13"}}),
       {{
            "The system as it is given.",
            "Number the equations.",
            "Multiply equation (1) by 2 so that the coefficients of x become opposite.",
            "Multiply equation (2) by −3 so that the coefficients of x become opposite.",
            "Add equations (1′) and (2′): x drops out.",
            "Solve this equation for y: multiply out, collect like terms, divide by the "
            "coefficient.",
            "Put the value found back in to work out x.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Nummeriere die Gleichungen.",
            "Multipliziere Gleichung (1) mit 2, damit die Koeffizienten von x zu Gegenzahlen "
            "werden.",
            "Multipliziere Gleichung (2) mit −3, damit die Koeffizienten von x zu Gegenzahlen "
            "werden.",
            "Addiere die Gleichungen (1′) und (2′): x fällt weg.",
            "Löse diese Gleichung nach y auf: Klammern auflösen, zusammenfassen, durch den "
            "Koeffizienten dividieren.",
            "Setze den gefundenen Wert ein, um x zu berechnen.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "Le système tel qu’il est donné.",
            "On numérote les équations.",
            "On multiplie l’équation (1) par 2 pour que les coefficients de x deviennent opposés.",
            "On multiplie l’équation (2) par −3 pour que les coefficients de x deviennent opposés.",
            "On additionne membre à membre les équations (1′) et (2′) : x disparaît.",
            "On résout cette équation d’inconnue y : on développe, on réduit, puis on divise par "
            "le coefficient.",
            "On reporte la valeur trouvée pour calculer x.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
      {"Gaussian elimination with a zero pivot",
       grid(solve_method::gauss,
            {{"0", "1", "1", "3"}, {"1", "1", "1", "6"}, {"2", "1", "3", "13"}}),
       {{
            "The system as it is given.",
            "Number the equations.",
            "Swap equations (1) and (2), because the coefficient of x in equation (1) is 0.",
            "Subtract 2 times equation (2) from equation (3) so that its coefficient of x becomes "
            "0.",
            "Add equation (1) to equation (3′) so that its coefficient of y becomes 0.",
            "The system now has triangular form.",
            "Solve equation (3″) for z.",
            "Put the values found into equation (1) and solve it for y.",
            "Put the values found into equation (2) and solve it for x.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Nummeriere die Gleichungen.",
            "Vertausche die Gleichungen (1) und (2), weil der Koeffizient von x in Gleichung (1) 0 "
            "ist.",
            "Subtrahiere das 2-Fache von Gleichung (2) von Gleichung (3), damit dort der "
            "Koeffizient von x zu 0 wird.",
            "Addiere Gleichung (1) zu Gleichung (3′), damit dort der Koeffizient von y zu 0 wird.",
            "Das Gleichungssystem hat jetzt Stufenform.",
            "Löse Gleichung (3″) nach z auf.",
            "Setze die gefundenen Werte in Gleichung (1) ein und löse sie nach y auf.",
            "Setze die gefundenen Werte in Gleichung (2) ein und löse sie nach x auf.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "Le système tel qu’il est donné.",
            "On numérote les équations.",
            "On échange les équations (1) et (2), car le coefficient de x dans l’équation (1) est "
            "nul.",
            "On soustrait 2 fois l’équation (2) à l’équation (3) pour y annuler le coefficient de "
            "x.",
            "On ajoute l’équation (1) à l’équation (3′) pour y annuler le coefficient de y.",
            "Le système est maintenant sous forme triangulaire.",
            "On déduit z de l’équation (3″).",
            "On reporte les valeurs trouvées dans l’équation (1) et on en déduit y.",
            "On reporte les valeurs trouvées dans l’équation (2) et on en déduit x.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
      {"no solution",
       grid(solve_method::cramer, {{"1", "1", "2"}, {"1", "1", "3"}}),
       {{
            "The system as it is given.",
            "Work out the determinant ∆ of the coefficients.",
            "Number the equations.",
            "Subtract equation (1) from equation (2) so that its coefficient of x becomes 0.",
            "An equation reads 0 = a number other than 0, which is never true: the system has no "
            "solution.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Berechne die Determinante ∆ der Koeffizientenmatrix.",
            "Nummeriere die Gleichungen.",
            "Subtrahiere Gleichung (1) von Gleichung (2), damit dort der Koeffizient von x zu 0 "
            "wird.",
            "Eine Gleichung lautet 0 = eine Zahl ungleich 0, und das stimmt nie: Das "
            "Gleichungssystem hat keine Lösung.",
        },
        {
            "Le système tel qu’il est donné.",
            "On calcule le déterminant ∆ de la matrice des coefficients.",
            "On numérote les équations.",
            "On soustrait l’équation (1) à l’équation (2) pour y annuler le coefficient de x.",
            "Une équation s’écrit 0 = un nombre non nul, ce qui est toujours faux : le système n’a "
            "aucune solution.",
        }}},
      {"infinitely many, a fraction factor on derived equations",
       grid(solve_method::gauss,
            {{"1", "1", "1", "3"}, {"1", "-1", "1", "1"}, {"2", "0", "2", "4"}}),
       {{
            "The system as it is given.",
            "Equation (1) stays as it is.",
            "Equation (2) stays as it is.",
            "Divide equation (3) by 2, the greatest common divisor of its numbers.",
            "The system with whole numbers.",
            "Number the equations.",
            "Subtract equation (1) from equation (2) so that its coefficient of x becomes 0.",
            "Subtract equation (1) from equation (3) so that its coefficient of x becomes 0.",
            "Subtract 1/2 times equation (2′) from equation (3′) so that its coefficient of y "
            "becomes 0.",
            "The equations left say the same: the system has infinitely many solutions.",
            "Take the free unknowns as parameters and express the others in them.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Das gegebene Gleichungssystem.",
            "Gleichung (1) bleibt, wie sie ist.",
            "Gleichung (2) bleibt, wie sie ist.",
            "Dividiere Gleichung (3) durch 2, den größten gemeinsamen Teiler ihrer Zahlen.",
            "Das Gleichungssystem mit ganzen Zahlen.",
            "Nummeriere die Gleichungen.",
            "Subtrahiere Gleichung (1) von Gleichung (2), damit dort der Koeffizient von x zu 0 "
            "wird.",
            "Subtrahiere Gleichung (1) von Gleichung (3), damit dort der Koeffizient von x zu 0 "
            "wird.",
            "Subtrahiere das 1/2-Fache von Gleichung (2′) von Gleichung (3′), damit dort der "
            "Koeffizient von y zu 0 wird.",
            "Die übrigen Gleichungen sagen dasselbe aus: Das Gleichungssystem hat unendlich viele "
            "Lösungen.",
            "Wähle die freien Unbekannten als Parameter und drücke die übrigen durch sie aus.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "Le système tel qu’il est donné.",
            "L’équation (1) reste inchangée.",
            "L’équation (2) reste inchangée.",
            "On divise l’équation (3) par 2, le plus grand commun diviseur de ses nombres.",
            "Le système à coefficients entiers.",
            "On numérote les équations.",
            "On soustrait l’équation (1) à l’équation (2) pour y annuler le coefficient de x.",
            "On soustrait l’équation (1) à l’équation (3) pour y annuler le coefficient de x.",
            "On soustrait 1/2 fois l’équation (2′) à l’équation (3′) pour y annuler le coefficient "
            "de y.",
            "Les équations restantes sont équivalentes : le système a une infinité de solutions.",
            "On prend les inconnues libres comme paramètres et on exprime les autres en fonction "
            "de ces paramètres.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
      {"typed equations",
       typed(solve_method::elimination, {"2(x + 1) = y/2 + 3", "x - y = 0"}),
       {{
            "Bring equation (1) into standard form.",
            "Multiply out the brackets.",
            "Multiply both sides by 2, the least common multiple of the denominators.",
            "Bring the unknowns to the left side and the numbers to the right; a term that changes "
            "sides changes its sign.",
            "Collect like terms.",
            "Bring equation (2) into standard form.",
            "The system in standard form.",
            "Number the equations.",
            "Multiply equation (2) by −1 so that the coefficients of y become opposite.",
            "Add equations (1) and (2′): y drops out.",
            "Solve this equation for x: multiply out, collect like terms, divide by the "
            "coefficient.",
            "Put the value found back in to work out y.",
            "Put the values found into every equation: both sides must come out equal.",
        },
        {
            "Bringe Gleichung (1) auf Normalform.",
            "Löse die Klammern auf.",
            "Multipliziere beide Seiten mit 2, dem kleinsten gemeinsamen Vielfachen der Nenner.",
            "Bringe die Unbekannten auf die linke Seite und die Zahlen auf die rechte; ein Term, "
            "der die Seite wechselt, ändert sein Vorzeichen.",
            "Fasse gleichartige Terme zusammen.",
            "Bringe Gleichung (2) auf Normalform.",
            "Das Gleichungssystem in Normalform.",
            "Nummeriere die Gleichungen.",
            "Multipliziere Gleichung (2) mit −1, damit die Koeffizienten von y zu Gegenzahlen "
            "werden.",
            "Addiere die Gleichungen (1) und (2′): y fällt weg.",
            "Löse diese Gleichung nach x auf: Klammern auflösen, zusammenfassen, durch den "
            "Koeffizienten dividieren.",
            "Setze den gefundenen Wert ein, um y zu berechnen.",
            "Setze die gefundenen Werte in jede Gleichung ein: Beide Seiten müssen gleich sein.",
        },
        {
            "On met l’équation (1) sous forme standard.",
            "On développe pour supprimer les parenthèses.",
            "On multiplie les deux membres par 2, le plus petit commun multiple des dénominateurs.",
            "On passe les inconnues dans le membre de gauche et les nombres dans celui de droite ; "
            "un terme qui change de membre change de signe.",
            "On regroupe et on réduit les termes semblables.",
            "On met l’équation (2) sous forme standard.",
            "Le système sous forme standard.",
            "On numérote les équations.",
            "On multiplie l’équation (2) par −1 pour que les coefficients de y deviennent opposés.",
            "On additionne membre à membre les équations (1) et (2′) : y disparaît.",
            "On résout cette équation d’inconnue x : on développe, on réduit, puis on divise par "
            "le coefficient.",
            "On reporte la valeur trouvée pour calculer y.",
            "On remplace les inconnues par les valeurs trouvées dans chaque équation : les deux "
            "membres doivent être égaux.",
        }}},
  };
  std::set<step_reason> said;
  for (const worked_case& c : cases) {
    for (std::size_t l = 0; l < kLanguages.size(); ++l) {
      SCOPED_TRACE(std::string(c.name) + ", language " + std::to_string(kLanguages[l]));
      system_input input = c.input;
      input.language = kLanguages[l];
      const solution solved = solve_system(input);
      std::vector<std::string> sentences;
      for (std::size_t i = 0; i < solved.blocks.size(); ++i) {
        const std::string sentence = step_sentence(solved, i);
        if (sentence.empty()) continue;
        sentences.push_back(sentence);
        said.insert(solved.blocks[i].reason);
      }
      const std::array<const std::vector<std::string>*, 3> expected{
          &c.sentences.english, &c.sentences.german, &c.sentences.french};
      EXPECT_EQ(sentences, *expected[l]);
    }
  }
  for (int reason = 0; reason <= static_cast<int>(step_reason::check_equation); ++reason) {
    const auto r = static_cast<step_reason>(reason);
    const bool silent = r == step_reason::message || r == step_reason::check_equation;
    EXPECT_NE(said.count(r), silent ? 1u : 0u) << step_reason_code(r);
  }
}

// Switched off, a solution has blocks but no output writes a sentence over them.
TEST(StepSentence, AnUnexplainedSolutionHasNoSentenceAboveAnyLine) {
  system_input input = grid(solve_method::elimination, {{"3", "2", "12"}, {"2", "3", "13"}});
  input.explained = false;
  const solution solved = solve_system(input);
  ASSERT_FALSE(solved.blocks.empty());
  for (const step_section section : {step_section::steps, step_section::check})
    for (const std::string& sentence : sentences_above_lines(solved, section))
      EXPECT_EQ(sentence, "");
}

}  // namespace
}  // namespace trivelda
