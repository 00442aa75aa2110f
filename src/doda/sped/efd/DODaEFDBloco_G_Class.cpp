#include "doda/sped/efd/DODaEFDBloco_G_Class.h"

namespace doda {

void TBloco_G::WriteRegistroG001()
{
    if (!RegistroG001())
        return;
    WriteRegistroAbertura();
    const TEFDContexto c = Contexto();
    // Layouts before 1.02 have no form of G110 and G125: their records are neither written nor
    // counted, so the counts stay equal to the lines.
    if (RegistroG001()->IND_MOV != TDODaIndicadorMovimento::imComDados || c.COD_VER < vlVersao102)
        return;
    std::int32_t& qtd = Linhas();
    const auto livre = [](auto&) -> std::uint8_t { return 0; };
    const TRegistro0200List* itens =
        Bloco_0() && Bloco_0()->Registro0001() ? Bloco_0()->Registro0001()->Registro0200() : nullptr;
    EscreveLista(*this, c, RegistroG001()->RegistroG110(), qtd, livre, [&](TRegistroG110& r) {
        EscreveLista(*this, c, r.RegistroG125(), qtd, livre, [&](TRegistroG125& s) {
            if (c.COD_VER >= vlVersao103)
                EscreveLista(*this, c, s.RegistroG126(), qtd);
            EscreveLista(*this, c, s.RegistroG130(), qtd, livre, [&](TRegistroG130& d) {
                EscreveLista(
                    *this, c, d.RegistroG140(), qtd,
                    [&](TRegistroG140& i) -> std::uint8_t {
                        Check(itens && itens->ContemCodItem(i.COD_ITEM),
                              QStringLiteral("(G-G140) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                              {i.COD_ITEM});
                        return 0;
                    },
                    [](TRegistroG140&) {});
            });
        });
    });
}

} // namespace doda
