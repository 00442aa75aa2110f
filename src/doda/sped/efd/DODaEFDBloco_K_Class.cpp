#include "doda/sped/efd/DODaEFDBloco_K_Class.h"

namespace doda {

namespace {

[[noreturn]] void Falha(const char* msg)
{
    throw platform::Exception(QString::fromUtf8(msg));
}

void Exige(bool condicao, const char* msg)
{
    if (!condicao)
        Falha(msg);
}

// Within [ini, fin], both ends included; a zero date lies before any period.
bool Dentro(const QDate& d, const QDate& ini, const QDate& fin)
{
    return d.isValid() && d >= ini && d <= fin;
}

const char* const ForaDoK100 =
    "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100";

} // namespace

TRegistroK200* TBloco_K::RegistroK200New()
{
    TRegistroK100List* k100 = RegistroK001()->RegistroK100();
    if (k100->Count() == 0)
        Falha("O registro K200 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    return k100->Items(k100->Count() - 1)->RegistroK200()->New();
}

TRegistroK230* TBloco_K::RegistroK230New()
{
    TRegistroK100List* k100 = RegistroK001()->RegistroK100();
    if (k100->Count() == 0)
        Falha("O registro K230 deve ser filho do registro K100, e não existe nenhum K100 pai!");
    return k100->Items(k100->Count() - 1)->RegistroK230()->New();
}

TRegistroK235* TBloco_K::RegistroK235New()
{
    TRegistroK100List* k100 = RegistroK001()->RegistroK100();
    TRegistroK230List* k230 = k100->Count() > 0 ? k100->Items(k100->Count() - 1)->RegistroK230() : nullptr;
    if (!k230 || k230->Count() == 0)
        Falha("O registro K235 deve ser filho do registro K230, e não existe nenhum K230 pai!");
    return k230->Items(k230->Count() - 1)->RegistroK235()->New();
}

bool TBloco_K::RegistroK010Devido() const
{
    return Registro0000().COD_VER >= vlVersao116;
}

bool TBloco_K::LeiauteReduzido() const
{
    const TRegistroK010* k010 = RegistroK001() ? RegistroK001()->RegistroK010() : nullptr;
    const bool completo = !k010 || k010->IND_TP_LEIAUTE == TDODaTipoLeiauteK::tlCompleto;
    return Registro0000().COD_VER >= vlVersao117 && !completo;
}

void TBloco_K::WriteRegistroK001()
{
    if (!RegistroK001())
        return;
    WriteRegistroAbertura();
    if (RegistroK001()->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    if (RegistroK010Devido()) {
        Add(LFill(QStringLiteral("K010"))
            + LFillInt(static_cast<int>(RegistroK001()->RegistroK010()->IND_TP_LEIAUTE)));
        ++Linhas();
    }
    WriteRegistroK100(Contexto());
}

void TBloco_K::WriteRegistroK100(const TEFDContexto& c)
{
    std::int32_t& qtd = Linhas();
    const bool reduzido = LeiauteReduzido();
    const QDate ini0 = Bloco_0() ? Bloco_0()->DT_INI : DT_INI;
    const QDate fin0 = Bloco_0() ? Bloco_0()->DT_FIN : DT_FIN;
    // A register left out by the reduced layout is neither written nor counted.
    auto lista = [&](bool fora, auto* l, auto&& regra, auto&& filhos) {
        if (!(fora && reduzido))
            EscreveLista(*this, c, l, qtd, regra, filhos);
    };
    const auto nada = [](auto&) {};
    const auto livre = [](auto&) -> std::uint8_t { return 0; };

    EscreveLista(
        *this, c, RegistroK001()->RegistroK100(), qtd,
        [&](TRegistroK100& k) -> std::uint8_t {
            Exige(Dentro(k.DT_INI, ini0, fin0), "A data inicial está fora do periodo do EFD!");
            Exige(Dentro(k.DT_FIN, ini0, fin0), "A data final está fora do periodo do EFD!");
            return 0;
        },
        [&](TRegistroK100& k) {
            lista(false, k.RegistroK200(),
                  [&](TRegistroK200& r) -> std::uint8_t {
                      Exige(r.DT_EST == k.DT_FIN,
                            "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN "
                            "do Registro K100");
                      Exige(r.IND_EST == TDODaIndEstoque::ieProprioInformante || !SpedTrim(r.COD_PART).isEmpty(),
                            "O campo COD_PART será obrigatório conforme informação do campo IND_EST");
                      return 0;
                  },
                  nada);
            lista(true, k.RegistroK210(),
                  [&](TRegistroK210& r) -> std::uint8_t {
                      auto exige = [](bool ok, const char* msg) {
                          if (!ok)
                              throw EDODaSPEDFiscalException(QString::fromUtf8(msg));
                      };
                      const bool doc = !r.COD_DOC_OS.isEmpty();
                      exige(!((doc || r.DT_FIN_OS.isValid()) && !r.DT_INI_OS.isValid()),
                            "O campo DT_INI_OS será obrigatório quando informado o campo COD_DOC_OS ou DT_FIN_OS");
                      exige(!(r.DT_INI_OS.isValid() && !doc),
                            "O campo COD_DOC_OS será obrigatório quando informado o campo DT_INI_OS.");
                      exige(!(doc && r.DT_INI_OS > k.DT_FIN),
                            "O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro K100.");
                      exige(!(doc && !Dentro(r.DT_FIN_OS, k.DT_INI, k.DT_FIN)),
                            "O campo DT_FIN_OS deve estar compreendido no período de apuração do Registro K100");
                      exige(!(r.DT_INI_OS.isValid() && (!r.DT_FIN_OS.isValid() || r.DT_INI_OS > r.DT_FIN_OS)),
                            "O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS");
                      return 0;
                  },
                  [&](TRegistroK210& r) { lista(true, r.RegistroK215(), livre, nada); });
            lista(false, k.RegistroK220(),
                  [&](TRegistroK220& r) -> std::uint8_t {
                      Exige(Dentro(r.DT_MOV, k.DT_INI, k.DT_FIN), ForaDoK100);
                      return 0;
                  },
                  nada);
            lista(false, k.RegistroK230(),
                  [&](TRegistroK230& r) -> std::uint8_t {
                      const bool doc = !r.COD_DOC_OP.isEmpty();
                      Exige(!((doc || r.DT_FIN_OP.isValid()) && !r.DT_INI_OP.isValid()),
                            "O campo DT_INI_OS será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP");
                      Exige(!((r.DT_INI_OP.isValid() || r.DT_FIN_OP.isValid()) && !doc),
                            "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OS ou DT_FIN_OS");
                      return 0;
                  },
                  [&](TRegistroK230& op) {
                      lista(true, op.RegistroK235(),
                            [&](TRegistroK235& r) -> std::uint8_t {
                                Exige(!(op.DT_INI_OP.isValid() && op.DT_INI_OP > r.DT_SAIDA),
                                      "A data de saída deve ser igual ou posterior ao início da produção, informado "
                                      "em DT_INI_OP do Registro K230");
                                return 0;
                            },
                            nada);
                  });
            lista(false, k.RegistroK250(),
                  [&](TRegistroK250& r) -> std::uint8_t {
                      Exige(Dentro(r.DT_PROD, k.DT_INI, k.DT_FIN), ForaDoK100);
                      return 0;
                  },
                  [&](TRegistroK250& r) { lista(true, r.RegistroK255(), livre, nada); });
            lista(true, k.RegistroK260(),
                  [&](TRegistroK260& r) -> std::uint8_t {
                      Exige(!(r.DT_SAIDA > k.DT_FIN), "A data de saída deve ser menor ou igual a DT_FIN do Registro K100");
                      return 0;
                  },
                  [&](TRegistroK260& r) { lista(true, r.RegistroK265(), livre, nada); });
            lista(false, k.RegistroK270(), livre, [&](TRegistroK270& r) { lista(true, r.RegistroK275(), livre, nada); });
            lista(false, k.RegistroK280(),
                  [&](TRegistroK280& r) -> std::uint8_t {
                      Exige(r.DT_EST < k.DT_INI,
                            "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo "
                            "DT_INI do Registro K100");
                      return 0;
                  },
                  nada);
            lista(false, k.RegistroK290(),
                  [&](TRegistroK290& r) -> std::uint8_t {
                      const bool doc = !r.COD_DOC_OP.isEmpty();
                      Exige(!((doc || r.DT_FIN_OP.isValid()) && !r.DT_INI_OP.isValid()),
                            "O campo DT_INI_OP será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP");
                      Exige(!((r.DT_INI_OP.isValid() || r.DT_FIN_OP.isValid()) && !doc),
                            "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OP ou DT_FIN_OP");
                      return 0;
                  },
                  [&](TRegistroK290& r) {
                      lista(false, r.RegistroK291(),
                            [](TRegistroK291& q) -> std::uint8_t {
                                Exige(q.QTD > 0, "Não é admitida quantidade negativa, valor deve ser maior que zero, "
                                                 "informado em QTD do Registro K291");
                                return 0;
                            },
                            nada);
                      lista(true, r.RegistroK292(),
                            [](TRegistroK292& q) -> std::uint8_t {
                                Exige(q.QTD > 0, "Não é admitida quantidade negativa, valor deve ser maior que zero, "
                                                 "informado em QTD do Registro K292");
                                return 0;
                            },
                            nada);
                  });
            lista(false, k.RegistroK300(),
                  [&](TRegistroK300& r) -> std::uint8_t {
                      Exige(Dentro(r.DT_PROD, k.DT_INI, k.DT_FIN), ForaDoK100);
                      return 0;
                  },
                  [&](TRegistroK300& r) {
                      lista(false, r.RegistroK301(),
                            [](TRegistroK301& q) -> std::uint8_t {
                                Exige(q.QTD > 0, "Não é admitida quantidade negativa, valor deve ser maior que zero, "
                                                 "informado em QTD do Registro K301");
                                return 0;
                            },
                            nada);
                      lista(true, r.RegistroK302(),
                            [](TRegistroK302& q) -> std::uint8_t {
                                Exige(q.QTD > 0, "Não é admitida quantidade negativa, valor deve ser maior que zero, "
                                                 "informado em QTD do Registro K302");
                                return 0;
                            },
                            nada);
                  });
        });
}

} // namespace doda
