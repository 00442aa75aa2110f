#pragma once
// Checks shared by the SPED Fiscal block writers. Each returns true when the value is acceptable;
// none reports or raises: the writers pass the result to Check with their own message.
#include <QString>

#include <cstdint>

namespace doda {

bool UFValida(const QString& UF);
// The postal code must be well formed and, when UF is given, fall in that unit's range.
bool CEPValido(const QString& CEP, const QString& UF);
// The document checks are the platform validators' answers. The fiscal documents' library has
// functions of the same names in this namespace, so these are defined in a namespace of their own
// and brought in below; a program can link both libraries.
namespace DODaEFDValidacao {
// An empty value is accepted.
bool CNPJValido(const QString& CNPJ);
// An empty value is accepted.
bool CPFValido(const QString& CPF);
// State registration of the unit UF; "ISENTO" is accepted, an empty value is not.
bool IEValida(const QString& IE, const QString& UF);
} // namespace DODaEFDValidacao
using DODaEFDValidacao::CNPJValido;
using DODaEFDValidacao::CPFValido;
using DODaEFDValidacao::IEValida;

// The IBGE municipality code (or 9999999, abroad) in its seven digits; 0 and any other length fail.
bool MunicipioValido(std::int32_t Codigo);
// Consumption class of a utility bill by document model ("06", "28", "29"; any other model: true).
bool ClasseConsumoValida(const QString& Modelo, const QString& Classe);
// Product genre code: "00" to "99".
bool GeneroValido(const QString& Genero);
// "0" characters in front of the value until it is Size long.
QString ZerosEsquerda(const QString& Value, int Size);

} // namespace doda
