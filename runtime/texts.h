// SPDX-License-Identifier: MIT
// Every sentence the program says in its own words, in one place; the windows' captions and the
// design's other texts stay in the forms. Each is marked for Qt's lupdate in the context
// "Brimel", and the windows pass each through QCoreApplication::translate() before showing it.
// "%1" stands where a sentence quotes something.
#pragma once

#include "runtime/errors.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

// Qt's own definition, word for word, so that the layers without Qt mark their texts the same way.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace runtime::texts {

inline constexpr char kContext[] = "Brimel";

// The calculation: the design's message for an empty box and its two kinds of solution.
inline constexpr std::string_view kEmptyBoxMessage =
    QT_TRANSLATE_NOOP("Brimel", "Por favor, introduza los valores de a,b,c");
inline constexpr std::string_view kRealCaption = QT_TRANSLATE_NOOP("Brimel", "Solución real");
inline constexpr std::string_view kComplexCaption =
    QT_TRANSLATE_NOOP("Brimel", "Solución compleja");

// A result box's exact value, and what is said in place of a form too long to write, with the
// longest a form may be as %1.
inline constexpr std::string_view kExactValue = QT_TRANSLATE_NOOP("Brimel", "Valor exacto: %1");
inline constexpr std::string_view kExactFormTooLong =
    QT_TRANSLATE_NOOP("Brimel", "demasiado largo para escribirlo (más de %1 caracteres)");

// The entry of a result box's context menu that copies its exact value.
inline constexpr std::string_view kCopyExactValue =
    QT_TRANSLATE_NOOP("Brimel", "Copiar valor exacto");

// The entry of a result box's context menu that opens the whole resolution, and the line its
// tooltip ends with.
inline constexpr std::string_view kShowResolution =
    QT_TRANSLATE_NOOP("Brimel", "Ver la resolución");
inline constexpr std::string_view kShowExercise =
    QT_TRANSLATE_NOOP("Brimel", "Escribir un ejercicio");
inline constexpr std::string_view kResolutionHint =
    QT_TRANSLATE_NOOP("Brimel", "Ctrl+R: la resolución completa, con la gráfica");

// The window of the whole resolution: its lines, and what it says before anything is solved.
inline constexpr std::string_view kResolutionTitle = QT_TRANSLATE_NOOP("Brimel", "Resolución");
// The title of the page saved, %1 the equation.
inline constexpr std::string_view kPdfTitle = QT_TRANSLATE_NOOP("Brimel", "Resolución de %1");
inline constexpr std::string_view kNothingSolved =
    QT_TRANSLATE_NOOP("Brimel", "Escribe a, b y c y pulsa Calcular.");
// The equation, %1, and its coefficients as typed, %2.
inline constexpr std::string_view kEquationLine = QT_TRANSLATE_NOOP("Brimel", "Ecuación: %1 (%2)");
inline constexpr std::string_view kDiscriminantLine =
    QT_TRANSLATE_NOOP("Brimel", "Discriminante: %1");
// What the sign of the discriminant, %1 ("Δ > 0"), says.
inline constexpr std::string_view kTwoRealRoots =
    QT_TRANSLATE_NOOP("Brimel", "%1: dos soluciones reales distintas.");
inline constexpr std::string_view kDoubleRoot =
    QT_TRANSLATE_NOOP("Brimel", "%1: una solución doble.");
inline constexpr std::string_view kNoRealRoots =
    QT_TRANSLATE_NOOP("Brimel", "%1: no tiene solución real; la parábola no corta el eje X.");
// The complex roots, for those who study them: %1 their working.
inline constexpr std::string_view kComplexLine =
    QT_TRANSLATE_NOOP("Brimel", "En los números complejos: %1");
// A double root of the unknown %1, %2 its working.
inline constexpr std::string_view kDoubleRootLine =
    QT_TRANSLATE_NOOP("Brimel", "%1 = %2 (solución doble)");
// b = 0, and c = 0 too: %1 the square of the unknown, %2 the working.
inline constexpr std::string_view kWithoutB =
    QT_TRANSLATE_NOOP("Brimel", "Ecuación incompleta (b = 0): despejamos %1: %2");
inline constexpr std::string_view kWithoutBC =
    QT_TRANSLATE_NOOP("Brimel", "Ecuación incompleta (b = 0, c = 0): despejamos %1: %2");
// x² equal to a negative number, %1.
inline constexpr std::string_view kNoRealSolution =
    QT_TRANSLATE_NOOP("Brimel", "%1: no tiene solución real.");
// c = 0: %1 the equation with the unknown %2 taken out, %3 the other factor, %4 the roots.
inline constexpr std::string_view kWithoutC = QT_TRANSLATE_NOOP(
    "Brimel", "Ecuación incompleta (c = 0): sacamos factor común: %1 = 0 → %2 = 0 o %3 = 0 → %4");
inline constexpr std::string_view kVertexLine = QT_TRANSLATE_NOOP("Brimel", "Vértice: %1");
inline constexpr std::string_view kAxisLine = QT_TRANSLATE_NOOP("Brimel", "Eje de simetría: %1");
// The sign of a, %1 ("a > 0"), and the vertex, %2, as a minimum or a maximum.
inline constexpr std::string_view kOpensUpwards =
    QT_TRANSLATE_NOOP("Brimel", "%1: la parábola abre hacia arriba; mínimo en V = %2");
inline constexpr std::string_view kOpensDownwards =
    QT_TRANSLATE_NOOP("Brimel", "%1: la parábola abre hacia abajo; máximo en V = %2");
inline constexpr std::string_view kXInterceptsLine =
    QT_TRANSLATE_NOOP("Brimel", "Cortes con el eje X: %1 y %2");
inline constexpr std::string_view kXInterceptLine =
    QT_TRANSLATE_NOOP("Brimel", "Corte con el eje X: %1");
inline constexpr std::string_view kNoXIntercepts =
    QT_TRANSLATE_NOOP("Brimel", "Cortes con el eje X: ninguno");
inline constexpr std::string_view kYInterceptLine =
    QT_TRANSLATE_NOOP("Brimel", "Corte con el eje Y: %1");
inline constexpr std::string_view kFactoredLine =
    QT_TRANSLATE_NOOP("Brimel", "Forma factorizada: %1");
inline constexpr std::string_view kCanonicalLine =
    QT_TRANSLATE_NOOP("Brimel", "Forma canónica: %1");
inline constexpr std::string_view kCheckLine = QT_TRANSLATE_NOOP("Brimel", "Comprobación: %1");
// Under the graph: the points it leaves out, the parabola that does not meet the x axis, where
// the pointer is.
inline constexpr std::string_view kOutsideView =
    QT_TRANSLATE_NOOP("Brimel", "Fuera de la vista: %1.");
inline constexpr std::string_view kNoCrossing = QT_TRANSLATE_NOOP("Brimel", "no corta el eje X");
inline constexpr std::string_view kGraphName =
    QT_TRANSLATE_NOOP("Brimel", "Gráfica de la parábola");
inline constexpr std::string_view kGraphDescription =
    QT_TRANSLATE_NOOP("Brimel", "Gráfica de %1. Puntos marcados: %2.");
// The table of values under the graph, and on the PDF's page.
inline constexpr std::string_view kValueTable = QT_TRANSLATE_NOOP("Brimel", "Tabla de valores");

// Saving the resolution: the dialogs' captions, the kinds of file they offer, the names they
// start from, and the sentence for a file that could not be written (%1 the file, %2 why).
inline constexpr std::string_view kSavePdfCaption =
    QT_TRANSLATE_NOOP("Brimel", "Guardar la resolución como PDF");
inline constexpr std::string_view kSaveImageCaption =
    QT_TRANSLATE_NOOP("Brimel", "Guardar la gráfica como imagen");
inline constexpr std::string_view kPdfFiles = QT_TRANSLATE_NOOP("Brimel", "Documentos PDF (*.pdf)");
inline constexpr std::string_view kPngFiles = QT_TRANSLATE_NOOP("Brimel", "Imágenes PNG (*.png)");
inline constexpr std::string_view kPdfName = QT_TRANSLATE_NOOP("Brimel", "resolucion.pdf");
inline constexpr std::string_view kImageName = QT_TRANSLATE_NOOP("Brimel", "parabola.png");
inline constexpr std::string_view kCannotSave =
    QT_TRANSLATE_NOOP("Brimel", "No se pudo guardar «%1»: %2.");

// A command that failed for a reason of the program's own, not of the numbers.
inline constexpr std::string_view kInternalError =
    QT_TRANSLATE_NOOP("Brimel", "No se pudo completar la orden por un error interno.");

// The command line and the start-up, on the terminal.
inline constexpr std::string_view kUsage = QT_TRANSLATE_NOOP(
    "Brimel", "Uso: brimel [opciones]\n"
              "Resuelve ecuaciones de segundo grado a·x² + b·x + c = 0 en una ventana.\n"
              "\n"
              "Opciones:\n"
              "  -h, --help     muestra esta ayuda y termina\n"
              "  --version      muestra la versión y termina\n"
              "\n"
              "Acepta también las opciones de Qt para ventanas, como -platform NOMBRE,\n"
              "-display PANTALLA, -geometry ANCHOxALTO, -style ESTILO o -reverse.\n");
inline constexpr std::string_view kUnknownOption =
    QT_TRANSLATE_NOOP("Brimel", "brimel: opción desconocida: %1");
inline constexpr std::string_view kExtraArgument =
    QT_TRANSLATE_NOOP("Brimel", "brimel: argumento de más: %1");
inline constexpr std::string_view kNoDisplay =
    QT_TRANSLATE_NOOP("Brimel", "brimel: no se pudo abrir la pantalla gráfica.");

// The exercise typed whole in "Resolución": its steps to the general form, what it is, and why
// one cannot be read ("%1" quotes what is typed).
inline constexpr std::string_view kExerciseHint =
    QT_TRANSLATE_NOOP("Brimel", "Escribe la ecuación como en el libro, x(x − 1) = 2(x + 2), y "
                                "pulsa Intro: se resuelve paso a paso.");
inline constexpr std::string_view kExerciseLine = QT_TRANSLATE_NOOP("Brimel", "Ejercicio: %1");
inline constexpr std::string_view kExerciseNoRelation =
    QT_TRANSLATE_NOOP("Brimel", "Ejercicio: %1 (no tiene «=»: lo igualamos a 0)");
inline constexpr std::string_view kRemoveBrackets =
    QT_TRANSLATE_NOOP("Brimel", "Quitamos paréntesis: %1");
inline constexpr std::string_view kRemoveDenominators =
    QT_TRANSLATE_NOOP("Brimel", "Quitamos denominadores (m.c.m. = %1): %2");
inline constexpr std::string_view kTranspose =
    QT_TRANSLATE_NOOP("Brimel", "Pasamos todo al primer miembro: %1");
inline constexpr std::string_view kCollectTerms =
    QT_TRANSLATE_NOOP("Brimel", "Reducimos términos semejantes: %1");
inline constexpr std::string_view kDivideBy = QT_TRANSLATE_NOOP("Brimel", "Dividimos entre %1: %2");
inline constexpr std::string_view kGeneralForm =
    QT_TRANSLATE_NOOP("Brimel", "Forma general: a = %1, b = %2, c = %3");
inline constexpr std::string_view kFirstDegreeExercise =
    QT_TRANSLATE_NOOP("Brimel", "Es una ecuación de primer grado: %1");
inline constexpr std::string_view kAssociatedEquation =
    QT_TRANSLATE_NOOP("Brimel", "Ecuación asociada: %1 → %2");
inline constexpr std::string_view kAssociatedNoRoots =
    QT_TRANSLATE_NOOP("Brimel", "Ecuación asociada: %1 → Δ = %2 < 0: no tiene solución real");
inline constexpr std::string_view kDoubleRootShort =
    QT_TRANSLATE_NOOP("Brimel", "(solución doble)");
inline constexpr std::string_view kSignStudy = QT_TRANSLATE_NOOP("Brimel", "Estudio del signo:");
inline constexpr std::string_view kAlwaysAbove = QT_TRANSLATE_NOOP(
    "Brimel", "a > 0: la parábola no corta el eje X y queda por encima de él: %1 > 0 para todo x");
inline constexpr std::string_view kAlwaysBelow = QT_TRANSLATE_NOOP(
    "Brimel", "a < 0: la parábola no corta el eje X y queda por debajo de él: %1 < 0 para todo x");
inline constexpr std::string_view kSolutionSet = QT_TRANSLATE_NOOP("Brimel", "Solución: %1");
inline constexpr std::string_view kSolutionSetRounded =
    QT_TRANSLATE_NOOP("Brimel", "Solución: %1, con %2");
inline constexpr std::string_view kFirstDegreeInequality =
    QT_TRANSLATE_NOOP("Brimel", "Es una inecuación de primer grado: %1");
inline constexpr std::string_view kDividedByNegative =
    QT_TRANSLATE_NOOP("Brimel", "(al dividir entre un número negativo cambia el sentido)");
inline constexpr std::string_view kNoUnknownHolds =
    QT_TRANSLATE_NOOP("Brimel", "Se cumple sea cual sea x.");
inline constexpr std::string_view kBiquadratic =
    QT_TRANSLATE_NOOP("Brimel", "Es una ecuación bicuadrada: hacemos el cambio %1² = t");
inline constexpr std::string_view kUndoChange =
    QT_TRANSLATE_NOOP("Brimel", "Deshacemos el cambio:");
inline constexpr std::string_view kNoRealSquare =
    QT_TRANSLATE_NOOP("Brimel", "no tiene solución real");
inline constexpr std::string_view kNegativeDiscriminantT = QT_TRANSLATE_NOOP(
    "Brimel", "Δ < 0: la ecuación en t no tiene solución real, y la bicuadrada tampoco.");
inline constexpr std::string_view kSolutions = QT_TRANSLATE_NOOP("Brimel", "Soluciones: %1");
inline constexpr std::string_view kNoRealSolutions =
    QT_TRANSLATE_NOOP("Brimel", "No tiene solución real.");
inline constexpr std::string_view kEveryNumberSolves =
    QT_TRANSLATE_NOOP("Brimel", "Todos los números son solución.");
inline constexpr std::string_view kNothingSolves =
    QT_TRANSLATE_NOOP("Brimel", "No tiene solución.");
inline constexpr std::string_view kNoExercise = QT_TRANSLATE_NOOP(
    "Brimel", "Escribe el ejercicio, por ejemplo x(x − 1) = 2(x + 2), y pulsa Intro.");
inline constexpr std::string_view kNotUtf8 =
    QT_TRANSLATE_NOOP("Brimel", "El texto tiene caracteres que no se pueden leer (no es UTF-8).");
inline constexpr std::string_view kExerciseTooLong =
    QT_TRANSLATE_NOOP("Brimel", "El ejercicio tiene más de %1 caracteres.");
inline constexpr std::string_view kBracketsTooDeep =
    QT_TRANSLATE_NOOP("Brimel", "Hay más de %1 paréntesis uno dentro de otro.");
inline constexpr std::string_view kUnreadCharacter =
    QT_TRANSLATE_NOOP("Brimel", "No se entiende el carácter «%1».");
inline constexpr std::string_view kNotTheUnknown = QT_TRANSLATE_NOOP(
    "Brimel", "«%1» no puede ser la incógnita: ha de ser una letra de la a a la z, o la ñ.");
inline constexpr std::string_view kNotANumber =
    QT_TRANSLATE_NOOP("Brimel", "«%1» no es un número que se pueda leer.");
inline constexpr std::string_view kTermMissingAfter =
    QT_TRANSLATE_NOOP("Brimel", "Falta un término después de «%1».");
inline constexpr std::string_view kTermMissingBefore =
    QT_TRANSLATE_NOOP("Brimel", "Falta un término antes de «%1».");
inline constexpr std::string_view kTermMissingAtEnd =
    QT_TRANSLATE_NOOP("Brimel", "Falta un término al final.");
inline constexpr std::string_view kOperationMissing =
    QT_TRANSLATE_NOOP("Brimel", "Falta un signo de operación antes de «%1».");
inline constexpr std::string_view kBracketNotClosed =
    QT_TRANSLATE_NOOP("Brimel", "Falta cerrar un paréntesis: este «(» no tiene su «)».");
inline constexpr std::string_view kBracketNotOpened =
    QT_TRANSLATE_NOOP("Brimel", "Sobra este «)»: no se abrió ningún paréntesis antes.");
inline constexpr std::string_view kTwoUnknowns = QT_TRANSLATE_NOOP(
    "Brimel", "Hay dos incógnitas, «%1» y «%2»: aquí se resuelven ecuaciones de una sola.");
inline constexpr std::string_view kUnknownInDenominator = QT_TRANSLATE_NOOP(
    "Brimel", "La incógnita está en un denominador («%1»): es una ecuación racional, de "
              "otro tipo.");
inline constexpr std::string_view kDivisionByZero =
    QT_TRANSLATE_NOOP("Brimel", "No se puede dividir entre 0.");
inline constexpr std::string_view kBadExponent =
    QT_TRANSLATE_NOOP("Brimel", "El exponente ha de ser un número entero de 0 a 4, no «%1».");
inline constexpr std::string_view kPowerOfPower =
    QT_TRANSLATE_NOOP("Brimel", "Una potencia de otra potencia se escribe con paréntesis: (x²)².");
inline constexpr std::string_view kTwoRelations = QT_TRANSLATE_NOOP(
    "Brimel", "Hay dos signos de relación («%1» y «%2»): una ecuación tiene solo uno.");
inline constexpr std::string_view kDegreeTooHigh = QT_TRANSLATE_NOOP(
    "Brimel", "Es de grado %1: aquí se resuelven ecuaciones de primer y segundo grado.");
inline constexpr std::string_view kNumbersTooLarge =
    QT_TRANSLATE_NOOP("Brimel", "Los números del ejercicio crecen demasiado al desarrollarlo.");
inline constexpr std::string_view kCoefficientsTooLong = QT_TRANSLATE_NOOP(
    "Brimel", "Los coeficientes de la forma general tienen más de %1 caracteres: no caben en las "
              "casillas.");

// The sentence that reports an error, with %1 where the offending text is quoted.
std::string_view errorSentence(ErrorKind kind, Subject subject);

// text with each "%1" replaced by argument; and with %1, %2... replaced by the arguments in turn.
std::string filled(std::string_view text, std::string_view argument);
std::string filled(std::string_view text, std::initializer_list<std::string_view> arguments);
std::string filled(std::string_view text, std::span<const std::string_view> arguments);

} // namespace runtime::texts
