#include "doda/sped/efd/DODaEFDBloco_B_Class.h"

namespace doda {

void TBloco_B::CreateRegistros()
{
    TBlocoFrame::CreateRegistros();
    FRegistroB001Escrito = false;
}

void TBloco_B::WriteRegistroB001()
{
    TRegistroB001* b001 = RegistroB001();
    if (!b001)
        return;
    if (!FRegistroB001Escrito) {
        FRegistroB001Escrito = true;
        WriteRegistroAbertura();
    }
    if (Registro0000().UF != QLatin1String("DF")) {
        b001->IND_MOV = TDODaIndicadorMovimento::imSemDados;
        return;
    }
    if (b001->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    std::int32_t& qtd = Linhas();
    const auto livre = [](auto&) -> std::uint8_t { return 0; };
    EscreveLista(*this, c, b001->RegistroB020(), qtd, livre,
                 [&](TRegistroB020& r) { EscreveLista(*this, c, r.RegistroB025(), qtd); });
    b001->RegistroB020()->Clear();
    EscreveLista(*this, c, b001->RegistroB030(), qtd, livre,
                 [&](TRegistroB030& r) { EscreveLista(*this, c, r.RegistroB035(), qtd); });
    b001->RegistroB030()->Clear();
    EscreveLista(*this, c, b001->RegistroB350(), qtd);
    EscreveLista(*this, c, b001->RegistroB420(), qtd);
    EscreveLista(*this, c, b001->RegistroB440(), qtd);
    EscreveLista(*this, c, b001->RegistroB460(), qtd);
    EscreveLista(*this, c, b001->RegistroB470(), qtd);
    EscreveLista(*this, c, b001->RegistroB500(), qtd, livre,
                 [&](TRegistroB500& r) { EscreveLista(*this, c, r.RegistroB510(), qtd); });
}

} // namespace doda
