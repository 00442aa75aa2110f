#include "doda/sped/efd/DODaEFDBloco_H_Class.h"

namespace doda {

TRegistroH010* TBloco_H::RegistroH010New()
{
    TRegistroH005List* lista = RegistroH001()->RegistroH005();
    if (lista->Count() == 0)
        throw platform::Exception(
            QStringLiteral("O registro H010 deve ser filho do registro H005, e não existe nenhum H005 pai!"));
    return lista->Items(lista->Count() - 1)->RegistroH010()->New();
}

void TBloco_H::WriteRegistroH001()
{
    if (!RegistroH001())
        return;
    WriteRegistroAbertura();
    if (RegistroH001()->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    std::int32_t& qtd = Linhas();
    const bool desde2012 = DiaNumero(c.DT_INI) >= 20120701;
    const bool detalhes = desde2012 && c.COD_VER >= vlVersao104;
    const auto semRegra = [](auto&) -> std::uint8_t { return 0; };
    EscreveLista(*this, c, RegistroH001()->RegistroH005(), qtd, semRegra, [&](TRegistroH005& r) {
        EscreveLista(*this, c, r.RegistroH010(), qtd, semRegra, [&](TRegistroH010& s) {
            if (desde2012)
                EscreveLista(*this, c, s.RegistroH011(), qtd);
            if (detalhes) {
                EscreveLista(*this, c, s.RegistroH020(), qtd);
                EscreveLista(*this, c, s.RegistroH030(), qtd);
            }
        });
    });
}

} // namespace doda
