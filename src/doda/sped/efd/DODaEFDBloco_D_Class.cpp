#include "doda/sped/efd/DODaEFDBloco_D_Class.h"

namespace doda {

namespace {

std::uint8_t SemRegra(const auto&)
{
    return 0;
}

void ChecaPerfilA(const TEFDContexto& c, int count, const char* reg)
{
    if (count > 0 && c.IND_PERFIL == TDODaPerfil::pfPerfilA)
        throw EDODaSPEDFiscalException(
            QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no PerfilA")
                .arg(QLatin1String(reg)));
}

} // namespace

QString TRegistroD100::CodigoFrete(TDODaIndFrtD value, const QDate& DT_INI)
{
    static const char* const ate2012[] = {"1", "2", "0", "1", "2", "9", ""};
    static const char* const desde2012[] = {"0", "1", "2", "0", "1", "9", ""};
    const int o = static_cast<int>(value);
    if (o < 0 || o > 6)
        return QString();
    return QLatin1String(DT_INI < QDate(2012, 7, 1) ? ate2012[o] : desde2012[o]);
}

void TBloco_D::WriteRegistroD001()
{
    if (!RegistroD001())
        return;
    WriteRegistroAbertura();
    if (RegistroD001()->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    WriteRegistroD100(c);
    std::int32_t& qtd = Linhas();
    EscreveLista(*this, c, RegistroD001()->RegistroD300(), qtd, SemRegra<TRegistroD300>, [&](TRegistroD300& r) {
        EscreveLista(*this, c, r.RegistroD301(), qtd);
        EscreveLista(*this, c, r.RegistroD310(), qtd);
    });
    EscreveLista(*this, c, RegistroD001()->RegistroD350(), qtd, SemRegra<TRegistroD350>, [&](TRegistroD350& r) {
        EscreveLista(*this, c, r.RegistroD355(), qtd, SemRegra<TRegistroD355>, [&](TRegistroD355& s) {
            EscreveLista(*this, c, s.RegistroD360(), qtd);
            EscreveLista(*this, c, s.RegistroD365(), qtd, SemRegra<TRegistroD365>,
                         [&](TRegistroD365& t) { EscreveLista(*this, c, t.RegistroD370(), qtd); });
            EscreveLista(*this, c, s.RegistroD390(), qtd);
        });
    });
    EscreveLista(*this, c, RegistroD001()->RegistroD400(), qtd, SemRegra<TRegistroD400>, [&](TRegistroD400& r) {
        EscreveLista(*this, c, r.RegistroD410(), qtd, SemRegra<TRegistroD410>,
                     [&](TRegistroD410& s) { EscreveLista(*this, c, s.RegistroD411(), qtd); });
        EscreveLista(*this, c, r.RegistroD420(), qtd);
    });
    EscreveLista(
        *this, c, RegistroD001()->RegistroD500(), qtd,
        [](TRegistroD500& r) -> std::uint8_t { return SituacaoCancelada(r.COD_SIT) ? TRegistroD500::gCancelado : 0; },
        [&](TRegistroD500& r) {
            EscreveLista(*this, c, r.RegistroD510(), qtd, SemRegra<TRegistroD510>, [](TRegistroD510&) {},
                         {&FEventos.OnBeforeWriteRegistroD510, &FEventos.OnWriteRegistroD510,
                          &FEventos.OnAfterWriteRegistroD510});
            EscreveLista(*this, c, r.RegistroD530(), qtd);
            EscreveLista(*this, c, r.RegistroD590(), qtd);
        });
    WriteRegistroD600(c);
    EscreveLista(*this, c, RegistroD001()->RegistroD695(), qtd, SemRegra<TRegistroD695>, [&](TRegistroD695& r) {
        EscreveLista(*this, c, r.RegistroD696(), qtd, SemRegra<TRegistroD696>,
                     [&](TRegistroD696& s) { EscreveLista(*this, c, s.RegistroD697(), qtd); });
    });
    WriteRegistroD700(c);
}

void TBloco_D::WriteRegistroD100(const TEFDContexto& c)
{
    std::int32_t& qtd = Linhas();
    EscreveLista(
        *this, c, RegistroD001()->RegistroD100(), qtd,
        [](TRegistroD100& r) -> std::uint8_t { return SituacaoCancelada(r.COD_SIT) ? TRegistroD100::gCancelado : 0; },
        [&](TRegistroD100& r) {
            EscreveLista(*this, c, r.RegistroD101(), qtd);
            EscreveLista(
                *this, c, r.RegistroD110(), qtd, SemRegra<TRegistroD110>,
                [&](TRegistroD110& s) { EscreveLista(*this, c, s.RegistroD120(), qtd); },
                {&FEventos.OnBeforeWriteRegistroD110, &FEventos.OnWriteRegistroD110, &FEventos.OnAfterWriteRegistroD110});
            EscreveLista(*this, c, r.RegistroD130(), qtd);
            EscreveLista(*this, c, r.RegistroD140(), qtd);
            EscreveLista(*this, c, r.RegistroD150(), qtd);
            EscreveLista(*this, c, r.RegistroD160(), qtd, SemRegra<TRegistroD160>, [&](TRegistroD160& s) {
                EscreveLista(*this, c, s.RegistroD161(), qtd);
                EscreveLista(*this, c, s.RegistroD162(), qtd);
            });
            EscreveLista(*this, c, r.RegistroD170(), qtd);
            EscreveLista(*this, c, r.RegistroD180(), qtd);
            WriteRegistroD190(r, c);
            EscreveLista(*this, c, r.RegistroD195(), qtd, SemRegra<TRegistroD195>,
                         [&](TRegistroD195& s) { EscreveLista(*this, c, s.RegistroD197(), qtd); });
        },
        {&FEventos.OnBeforeWriteRegistroD100, &FEventos.OnWriteRegistroD100, &FEventos.OnAfterWriteRegistroD100});
}

void TBloco_D::WriteRegistroD190(TRegistroD100& pai, const TEFDContexto& c)
{
    EscreveLista(*this, c, pai.RegistroD190(), Linhas());
}

void TBloco_D::WriteRegistroD600(const TEFDContexto& c)
{
    std::int32_t& qtd = Linhas();
    TRegistroD600List* lista = RegistroD001()->RegistroD600();
    ChecaPerfilA(c, lista->Count(), "D600");
    EscreveLista(*this, c, lista, qtd, SemRegra<TRegistroD600>, [&](TRegistroD600& r) {
        ChecaPerfilA(c, r.RegistroD610()->Count(), "D610");
        EscreveLista(*this, c, r.RegistroD610(), qtd);
        ChecaPerfilA(c, r.RegistroD690()->Count(), "D690");
        EscreveLista(*this, c, r.RegistroD690(), qtd);
    });
}

void TBloco_D::WriteRegistroD700(const TEFDContexto& c)
{
    // The model 62 invoices exist from layout 1.16; before it the lists keep their records.
    if (c.COD_VER < vlVersao116)
        return;
    std::int32_t& qtd = Linhas();
    TRegistroD700List* d700 = RegistroD001()->RegistroD700();
    EscreveLista(
        *this, c, d700, qtd,
        [&](TRegistroD700& r) -> std::uint8_t {
            Check(r.COD_MOD == QLatin1String("62"),
                  QStringLiteral("Registro D700: O código do modelo \"%s\" não está na lista de valores válidos \"%s\"!"),
                  {r.COD_MOD, QStringLiteral("[62]")});
            const QString sit = SituacaoToStr(r.COD_SIT);
            Check(sit == QLatin1String("00") || sit == QLatin1String("08"),
                  QStringLiteral("Registro D700: O código da situação do documento fiscal \"%s\" não está na lista de "
                                 "valores válidos \"%s\"!"),
                  {sit, QStringLiteral("[00, 08]")});
            return 0;
        },
        [&](TRegistroD700& r) {
            EscreveLista(*this, c, r.RegistroD730(), qtd, SemRegra<TRegistroD730>,
                         [&](TRegistroD730& s) { EscreveLista(*this, c, s.RegistroD731(), qtd); });
            EscreveLista(*this, c, r.RegistroD735(), qtd, SemRegra<TRegistroD735>,
                         [&](TRegistroD735& s) { EscreveLista(*this, c, s.RegistroD737(), qtd); });
        });
    d700->Clear();
    TRegistroD750List* d750 = RegistroD001()->RegistroD750();
    EscreveLista(*this, c, d750, qtd, SemRegra<TRegistroD750>, [&](TRegistroD750& r) {
        EscreveLista(*this, c, r.RegistroD760(), qtd, SemRegra<TRegistroD760>,
                     [&](TRegistroD760& s) { EscreveLista(*this, c, s.RegistroD761(), qtd); });
    });
    d750->Clear();
}

} // namespace doda
