#include "doda/sped/efd/DODaEFDBloco_1_Class.h"

#include <algorithm>

namespace doda {

void TBloco_1::WriteRegistro1001()
{
    TRegistro1001* r = Registro1001();
    if (!r)
        return;
    WriteRegistroAbertura();
    if (r->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    std::int32_t& qtd = Linhas();
    const auto livre = [](auto&) -> std::uint8_t { return 0; };
    EscreveLista(*this, c, r->Registro1010(), qtd);
    EscreveLista(*this, c, r->Registro1100(), qtd, livre, [&](TRegistro1100& a) {
        EscreveLista(*this, c, a.Registro1105(), qtd, livre,
                     [&](TRegistro1105& b) { EscreveLista(*this, c, b.Registro1110(), qtd); });
    });
    EscreveLista(*this, c, r->Registro1200(), qtd, livre,
                 [&](TRegistro1200& a) { EscreveLista(*this, c, a.Registro1210(), qtd); });
    EscreveLista(*this, c, r->Registro1250(), qtd, livre,
                 [&](TRegistro1250& a) { EscreveLista(*this, c, a.Registro1255(), qtd); });
    EscreveLista(*this, c, r->Registro1300(), qtd, livre, [&](TRegistro1300& a) {
        EscreveLista(*this, c, a.Registro1310(), qtd, livre,
                     [&](TRegistro1310& b) { EscreveLista(*this, c, b.Registro1320(), qtd); });
    });
    EscreveLista(*this, c, r->Registro1350(), qtd, livre, [&](TRegistro1350& a) {
        EscreveLista(*this, c, a.Registro1360(), qtd);
        EscreveLista(*this, c, a.Registro1370(), qtd);
    });
    EscreveLista(*this, c, r->Registro1390(), qtd, livre,
                 [&](TRegistro1390& a) { EscreveLista(*this, c, a.Registro1391(), qtd); });
    EscreveLista(*this, c, r->Registro1400(), qtd);
    EscreveLista(*this, c, r->Registro1500(), qtd, livre,
                 [&](TRegistro1500& a) { EscreveLista(*this, c, a.Registro1510(), qtd); });
    EscreveLista(*this, c, r->Registro1600(), qtd);
    EscreveLista(*this, c, r->Registro1601(), qtd);
    // Form numbers are digits only, once trimmed; a bad one is reported and written as held.
    auto numero = [](const QString& n) {
        const QString t = SpedTrim(n);
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
    };
    EscreveLista(
        *this, c, r->Registro1700(), qtd,
        [&](TRegistro1700& a) -> std::uint8_t {
            Check(numero(a.NUM_DOC_INI),
                  QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Inicial"),
                  {a.NUM_DOC_INI});
            Check(numero(a.NUM_DOC_FIN),
                  QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Documento Final"),
                  {a.NUM_DOC_FIN});
            Check(numero(a.NUM_AUT),
                  QStringLiteral("(1-1700) Documento Fiscal: Numeração incorreta \"%s\" para Número Autorização"),
                  {a.NUM_AUT});
            return 0;
        },
        [&](TRegistro1700& a) {
            EscreveLista(
                *this, c, a.Registro1710(), qtd,
                [&](TRegistro1710& b) -> std::uint8_t {
                    Check(numero(b.NUM_DOC_INI),
                          QStringLiteral("(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para "
                                         "Documento Inicial"),
                          {b.NUM_DOC_INI});
                    Check(numero(b.NUM_DOC_FIN),
                          QStringLiteral("(1-1710) Documento Fiscal Cancelado: Numeração incorreta \"%s\" para "
                                         "Documento Final"),
                          {b.NUM_DOC_FIN});
                    return 0;
                },
                [](TRegistro1710&) {});
        });
    EscreveLista(*this, c, r->Registro1800(), qtd);
    EscreveLista(*this, c, r->Registro1900(), qtd, livre, [&](TRegistro1900& a) {
        EscreveLista(*this, c, a.Registro1910(), qtd, livre, [&](TRegistro1910& b) {
            EscreveLista(*this, c, b.Registro1920(), qtd, livre, [&](TRegistro1920& d) {
                EscreveLista(*this, c, d.Registro1921(), qtd, livre, [&](TRegistro1921& e) {
                    EscreveLista(*this, c, e.Registro1922(), qtd);
                    EscreveLista(*this, c, e.Registro1923(), qtd);
                });
                EscreveLista(*this, c, d.Registro1925(), qtd);
                EscreveLista(*this, c, d.Registro1926(), qtd);
            });
        });
    });
    // The state forms of Pernambuco, from layout 1.12.
    if (c.COD_VER >= vlVersao112 && c.UF == QLatin1String("PE")) {
        EscreveLista(*this, c, r->Registro1960(), qtd);
        EscreveLista(*this, c, r->Registro1970(), qtd, livre,
                     [&](TRegistro1970& a) { EscreveLista(*this, c, a.Registro1975(), qtd); });
        EscreveLista(*this, c, r->Registro1980(), qtd);
    }
}

} // namespace doda
