#include "doda/sped/efd/DODaEFDBloco_E_Class.h"

namespace doda {

void TBloco_E::WriteRegistroE001()
{
    if (!RegistroE001())
        return;
    WriteRegistroAbertura();
    if (RegistroE001()->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    std::int32_t& qtd = Linhas();
    const auto livre = [](auto&) -> std::uint8_t { return 0; };
    const bool v102 = c.COD_VER >= vlVersao102;

    EscreveLista(*this, c, RegistroE001()->RegistroE100(), qtd, livre, [&](TRegistroE100& r) {
        TRegistroE110& s = *r.RegistroE110();
        Add(MontaLinha(*this, c, s));
        ++qtd;
        Conta("E110", 1);
        EscreveLista(*this, c, s.RegistroE111(), qtd, livre, [&](TRegistroE111& a) {
            EscreveLista(*this, c, a.RegistroE112(), qtd);
            EscreveLista(*this, c, a.RegistroE113(), qtd);
        });
        EscreveLista(*this, c, s.RegistroE115(), qtd);
        if (v102)
            EscreveLista(*this, c, s.RegistroE116(), qtd);
    });
    EscreveLista(*this, c, RegistroE001()->RegistroE200(), qtd, livre, [&](TRegistroE200& r) {
        EscreveLista(*this, c, r.RegistroE210(), qtd, livre, [&](TRegistroE210& s) {
            EscreveLista(*this, c, s.RegistroE220(), qtd, livre, [&](TRegistroE220& a) {
                EscreveLista(*this, c, a.RegistroE230(), qtd);
                EscreveLista(*this, c, a.RegistroE240(), qtd);
            });
            if (v102)
                EscreveLista(*this, c, s.RegistroE250(), qtd);
        });
    });
    if (c.COD_VER >= vlVersao109)
        EscreveLista(*this, c, RegistroE001()->RegistroE300(), qtd, livre, [&](TRegistroE300& r) {
            EscreveLista(*this, c, r.RegistroE310(), qtd, livre, [&](TRegistroE310& s) {
                EscreveLista(*this, c, s.RegistroE311(), qtd, livre, [&](TRegistroE311& a) {
                    EscreveLista(*this, c, a.RegistroE312(), qtd);
                    EscreveLista(*this, c, a.RegistroE313(), qtd);
                });
                EscreveLista(*this, c, s.RegistroE316(), qtd);
            });
        });
    EscreveLista(*this, c, RegistroE001()->RegistroE500(), qtd, livre, [&](TRegistroE500& r) {
        EscreveLista(*this, c, r.RegistroE510(), qtd);
        EscreveLista(*this, c, r.RegistroE520(), qtd, livre, [&](TRegistroE520& s) {
            EscreveLista(*this, c, s.RegistroE530(), qtd, livre,
                         [&](TRegistroE530& a) { EscreveLista(*this, c, a.RegistroE531(), qtd); });
        });
    });
}

void TBloco_E::WriteRegistroE990()
{
    if (!RegistroE990())
        return;
    EventoMoldura(*this, &FEventos.OnBeforeWriteRegistroE990);
    std::int32_t& qtd = Linhas();
    ++qtd;
    QString linha = LFill(CodigoEncerramento()) + LFillInt(qtd);
    if (FEventos.OnWriteRegistroE990)
        FEventos.OnWriteRegistroE990(linha);
    Add(linha);
    EventoMoldura(*this, &FEventos.OnAfterWriteRegistroE990);
}

} // namespace doda
