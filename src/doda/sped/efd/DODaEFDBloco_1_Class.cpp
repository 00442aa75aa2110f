#include "doda/sped/efd/DODaEFDBloco_1_Class.h"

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
    EscreveLista(*this, c, r->Registro1390(), qtd, livre,
                 [&](TRegistro1390& a) { EscreveLista(*this, c, a.Registro1391(), qtd); });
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
}

} // namespace doda
