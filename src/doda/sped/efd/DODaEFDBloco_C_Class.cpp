#include "doda/sped/efd/DODaEFDBloco_C_Class.h"

#include "doda/sped/efd/DODaEFDValidacao.h"

namespace doda {

namespace {

std::uint8_t EFDBloco_C_ClassSemRegra(const auto&)
{
    return 0;
}

} // namespace

QString SituacaoToStr(TDODaSituacaoDocumento value)
{
    return QStringLiteral("%1").arg(static_cast<int>(value), 2, 10, QLatin1Char('0'));
}

bool SituacaoCancelada(TDODaSituacaoDocumento value)
{
    const int o = static_cast<int>(value);
    return o >= 2 && o <= 5;
}

QString TRegistroC100::CodigoPagamento(TDODaIndPgto value, const QDate& DT_INI)
{
    // Before July 2012 "other" had no code and "no payment" was 9; from then "other" is 2 and
    // "no payment" has none. A value without a code is written empty.
    const bool desde2012 = DT_INI >= QDate(2012, 7, 1);
    switch (value) {
    case TDODaIndPgto::tpVista: return QStringLiteral("0");
    case TDODaIndPgto::tpPrazo: return QStringLiteral("1");
    case TDODaIndPgto::tpOutros: return desde2012 ? QStringLiteral("2") : QString();
    case TDODaIndPgto::tpSemPagamento: return desde2012 ? QString() : QStringLiteral("9");
    case TDODaIndPgto::tpNenhum: return QString();
    }
    return QString();
}

QString TRegistroC100::CodigoFrete(TDODaIndFrt value, const QDate& DT_INI)
{
    static const char* const ate2011[] = {"1", "2", "0", "1", "2", "9", ""};
    static const char* const ate2017[] = {"0", "1", "2", "0", "1", "9", ""};
    static const char* const desde2018[] = {"0", "1", "2", "3", "4", "9", ""};
    const int o = static_cast<int>(value);
    if (o < 0 || o > 6)
        return QString();
    const char* const* tabela = DT_INI < QDate(2012, 1, 1) ? ate2011 : DT_INI < QDate(2018, 1, 1) ? ate2017 : desde2018;
    return QLatin1String(tabela[o]);
}

void TBloco_C::CreateRegistros()
{
    TBlocoFrame::CreateRegistros();
    FRegistroC001Escrito = false;
}

void TBloco_C::WriteRegistroC001()
{
    if (!RegistroC001())
        return;
    if (!FRegistroC001Escrito) {
        FRegistroC001Escrito = true;
        WriteRegistroAbertura();
    }
    if (RegistroC001()->IND_MOV != TDODaIndicadorMovimento::imComDados)
        return;
    const TEFDContexto c = Contexto();
    WriteRegistroC100(c);
    WriteRegistroC300(c);
    WriteRegistroC400(c);
    WriteRegistroC495(c);
    WriteRegistroC500(c);
    WriteRegistroC600(c);
    WriteRegistroC700(c);
    WriteRegistroC800(c);
    WriteRegistroC860(c);
}

void TBloco_C::WriteRegistroC100(const TEFDContexto& c)
{
    TRegistroC100List* lista = RegistroC001()->RegistroC100();
    std::int32_t& qtd = Linhas();
    bool abortar = false;
    int escritos = 0;
    const int n = lista->Count();
    for (int i = 0; i < n; ++i) {
        TRegistroC100& r = *lista->Items(i);
        if (FChecks.OnCheckRegistroC100)
            FChecks.OnCheckRegistroC100(r, abortar);
        if (abortar)
            continue;

        // A model 55 note carries its access key unless its number was unused.
        if (r.COD_MOD == QLatin1String("55") && r.COD_SIT != TDODaSituacaoDocumento::sdDoctoNumInutilizada
            && SpedTrim(r.CHV_NFE).isEmpty())
            Check(false,
                  QStringLiteral("(C-C100) Nota: %s\r\n         Série: %s\r\n         Emitida no dia: %s\r\n"
                                 "         Modelo: %s\r\n         ChaveNF: %s\r\n"),
                  {r.NUM_DOC, r.SER, LFillDate(r.DT_DOC, QStringLiteral("dd/mm/yyyy")).mid(Delimitador().size()),
                   r.COD_MOD, r.CHV_NFE});
        std::uint8_t grupos = 0;
        if (SituacaoCancelada(r.COD_SIT)) {
            r.DT_DOC = QDate();
            r.DT_E_S = QDate();
            r.IND_FRT = TDODaIndFrt::tfNenhum;
            r.IND_PGTO = TDODaIndPgto::tpNenhum;
            grupos |= TRegistroC100::gCancelado;
        }
        if (r.COD_MOD == QLatin1String("65"))
            grupos |= TRegistroC100::gModelo65;
        Add(MontaLinha(*this, c, r, grupos));

        const bool saida = r.IND_OPER == TDODaIndicadorOperacao::tpSaidaPrestacao;
        auto checaMovimento = [&](int count, const char* reg, bool reporta, const char* movimento) {
            if (count > 0 && reporta)
                Check(false,
                      QStringLiteral("O Registro%1, não deve ser gerado em movimentações de %2, no %s e no %s, "
                                     "conforme ATO COTEPE 09/08")
                          .arg(QLatin1String(reg), QLatin1String(movimento)),
                      {QStringLiteral("PerfilA"), QStringLiteral("PerfilB")});
        };
        EscreveLista(*this, c, r.RegistroC101(), qtd);
        EscreveLista(
            *this, c, r.RegistroC105(), qtd,
            [&](TRegistroC105& s) -> std::uint8_t {
                Check(UFValida(s.UF), QStringLiteral("(C-C105) UF DESTINO: A UF \"%s\" informada é inválida!"), {s.UF});
                return 0;
            },
            [](TRegistroC105&) {});
        EscreveLista(*this, c, r.RegistroC110(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC110>, [&](TRegistroC110& s) {
            EscreveLista(*this, c, s.RegistroC111(), qtd,
                         {&FEventos.OnBeforeWriteRegistroC111, &FEventos.OnWriteRegistroC111,
                          &FEventos.OnAfterWriteRegistroC111});
            EscreveLista(*this, c, s.RegistroC112(), qtd);
            EscreveLista(*this, c, s.RegistroC113(), qtd);
            EscreveLista(*this, c, s.RegistroC114(), qtd);
            EscreveLista(*this, c, s.RegistroC115(), qtd);
            EscreveLista(*this, c, s.RegistroC116(), qtd);
        });
        checaMovimento(r.RegistroC120()->Count(), "C120", saida, "saída");
        EscreveLista(*this, c, r.RegistroC120(), qtd,
                     {&FEventos.OnBeforeWriteRegistroC120, &FEventos.OnWriteRegistroC120,
                      &FEventos.OnAfterWriteRegistroC120});
        checaMovimento(r.RegistroC130()->Count(), "C130", !saida, "entrada");
        EscreveLista(*this, c, r.RegistroC130(), qtd);
        EscreveLista(*this, c, r.RegistroC140(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC140>,
                     [&](TRegistroC140& s) { EscreveLista(*this, c, s.RegistroC141(), qtd); });
        checaMovimento(r.RegistroC160()->Count(), "C160", !saida, "entrada");
        EscreveLista(*this, c, r.RegistroC160(), qtd);
        checaMovimento(r.RegistroC165()->Count(), "C165", !saida, "entrada");
        EscreveLista(*this, c, r.RegistroC165(), qtd);
        WriteRegistroC170(r, c);
        EscreveLista(*this, c, r.RegistroC185(), qtd);
        EscreveLista(*this, c, r.RegistroC186(), qtd);
        EscreveLista(*this, c, r.RegistroC190(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC190>, [&](TRegistroC190& s) {
            if (c.COD_VER >= vlVersao112)
                EscreveLista(*this, c, s.RegistroC191(), qtd);
        });
        EscreveLista(*this, c, r.RegistroC195(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC195>,
                     [&](TRegistroC195& s) { EscreveLista(*this, c, s.RegistroC197(), qtd); });
        ++qtd;
        ++escritos;
    }
    // Only the documents written count: a skipped one has no line in the file.
    Conta("C100", escritos);
    lista->Clear();
}

void TBloco_C::WriteRegistroC170(TRegistroC100& pai, const TEFDContexto& c)
{
    std::int32_t& qtd = Linhas();
    const TRegistro0000& r0 = Registro0000();
    const bool pernambuco = r0.UF == QLatin1String("PE");
    const bool reporta = pai.IND_OPER == TDODaIndicadorOperacao::tpSaidaPrestacao
        || r0.IND_PERFIL == TDODaPerfil::pfPerfilC;
    EscreveLista(
        *this, c, pai.RegistroC170(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC170>,
        [&](TRegistroC170& s) {
            EscreveLista(*this, c, s.RegistroC171(), qtd);
            EscreveLista(*this, c, s.RegistroC172(), qtd);
            EscreveLista(*this, c, s.RegistroC173(), qtd);
            EscreveLista(*this, c, s.RegistroC174(), qtd);
            EscreveLista(*this, c, s.RegistroC175(), qtd);
            EscreveLista(*this, c, s.RegistroC176(), qtd);
            if (pernambuco)
                EscreveLista(*this, c, s.RegistroC177(), qtd);
            EscreveLista(*this, c, s.RegistroC178(), qtd);
            EscreveLista(*this, c, s.RegistroC179(), qtd);
            if (s.RegistroC180()->Count() > 0 && reporta)
                Check(false,
                      QStringLiteral("O RegistroC180, não deve ser gerado em movimentações de saída ou %s, "
                                     "conforme ATO COTEPE 09/08"),
                      {QStringLiteral("PerfilC")});
            EscreveLista(*this, c, s.RegistroC180(), qtd);
            if (s.RegistroC181()->Count() > 0 && reporta)
                Check(false,
                      QStringLiteral("O RegistroC181, não deve ser gerado em movimentações de saída ou %s, "
                                     "conforme ATO COTEPE 09/08"),
                      {QStringLiteral("PerfilC")});
            EscreveLista(*this, c, s.RegistroC181(), qtd);
        },
        {&FEventos.OnBeforeWriteRegistroC170, &FEventos.OnWriteRegistroC170, &FEventos.OnAfterWriteRegistroC170});
}

void TBloco_C::WriteRegistroC300(const TEFDContexto& c)
{
    std::int32_t& qtd = Linhas();
    // Model 02 notes: the daily summaries are not for profile A, the single notes not for profile B.
    auto perfil = [&](int count, const char* reg, TDODaPerfil p) {
        if (count > 0 && c.IND_PERFIL == p)
            Check(false,
                  QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, conforme "
                                 "ATO COTEPE 09/08")
                      .arg(QLatin1String(reg)),
                  {p == TDODaPerfil::pfPerfilA ? QStringLiteral("PerfilA") : QStringLiteral("PerfilB")});
    };
    const TDODaPerfil A = TDODaPerfil::pfPerfilA;
    const TDODaPerfil B = TDODaPerfil::pfPerfilB;
    TRegistroC300List* c300 = RegistroC001()->RegistroC300();
    perfil(c300->Count(), "C300", A);
    EscreveLista(*this, c, c300, qtd, EFDBloco_C_ClassSemRegra<TRegistroC300>, [&](TRegistroC300& r) {
        perfil(r.RegistroC310()->Count(), "C310", A);
        EscreveLista(*this, c, r.RegistroC310(), qtd);
        perfil(r.RegistroC320()->Count(), "C320", A);
        EscreveLista(*this, c, r.RegistroC320(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC320>, [&](TRegistroC320& s) {
            perfil(s.RegistroC321()->Count(), "C321", A);
            EscreveLista(*this, c, s.RegistroC321(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC321>,
                         [&](TRegistroC321& i) { EscreveLista(*this, c, i.RegistroC330(), qtd); });
        });
    });
    c300->Clear();
    TRegistroC350List* c350 = RegistroC001()->RegistroC350();
    perfil(c350->Count(), "C350", B);
    EscreveLista(*this, c, c350, qtd, EFDBloco_C_ClassSemRegra<TRegistroC350>, [&](TRegistroC350& r) {
        perfil(r.RegistroC370()->Count(), "C370", B);
        EscreveLista(*this, c, r.RegistroC370(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC370>,
                     [&](TRegistroC370& s) { EscreveLista(*this, c, s.RegistroC380(), qtd); });
        perfil(r.RegistroC390()->Count(), "C390", B);
        EscreveLista(*this, c, r.RegistroC390(), qtd);
    });
    c350->Clear();
}

void TBloco_C::WriteRegistroC400(const TEFDContexto& c)
{
    TRegistroC400List* lista = RegistroC001()->RegistroC400();
    std::int32_t& qtd = Linhas();
    const TRegistro0200List* itens =
        Bloco_0() && Bloco_0()->Registro0001() ? Bloco_0()->Registro0001()->Registro0200() : nullptr;
    // The coupons' registers are for outputs, which profile B does not list.
    auto perfilB = [&](int count, const char* reg) {
        if (count > 0 && c.IND_PERFIL == TDODaPerfil::pfPerfilB)
            Check(false,
                  QStringLiteral("O Registro%1, não deve ser gerado em movimentações de saída, no %s, conforme "
                                 "ATO COTEPE 09/08")
                      .arg(QLatin1String(reg)),
                  {QStringLiteral("PerfilB")});
    };
    EscreveLista(*this, c, lista, qtd, EFDBloco_C_ClassSemRegra<TRegistroC400>, [&](TRegistroC400& r) {
        EscreveLista(*this, c, r.RegistroC405(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC405>, [&](TRegistroC405& z) {
            EscreveLista(*this, c, z.RegistroC410(), qtd);
            EscreveLista(*this, c, z.RegistroC420(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC420>, [&](TRegistroC420& t) {
                if (t.RegistroC425()->Count() > 0 && c.IND_PERFIL == TDODaPerfil::pfPerfilA)
                    Check(false, QStringLiteral("O RegistroC425, não é obrigatório no %s."), {QStringLiteral("PerfilA")});
                EscreveLista(
                    *this, c, t.RegistroC425(), qtd,
                    [&](TRegistroC425& i) -> std::uint8_t {
                        Check(itens && itens->ContemCodItem(i.COD_ITEM),
                              QStringLiteral("(C-C425) ITENS: O código do item \"%s\" não existe no registro 0200!"),
                              {i.COD_ITEM});
                        return 0;
                    },
                    [&](TRegistroC425& i) { EscreveLista(*this, c, i.RegistroC430(), qtd); });
            });
            perfilB(z.RegistroC460()->Count(), "C460");
            EscreveLista(
                *this, c, z.RegistroC460(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC460>,
                [&](TRegistroC460& d) {
                    perfilB(d.RegistroC470()->Count(), "C470");
                    EscreveLista(
                        *this, c, d.RegistroC470(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC470>,
                        [&](TRegistroC470& i) { EscreveLista(*this, c, i.RegistroC480(), qtd); },
                        {&FEventos.OnBeforeWriteRegistroC470, &FEventos.OnWriteRegistroC470,
                         &FEventos.OnAfterWriteRegistroC470});
                    perfilB(d.RegistroC465()->Count(), "C465");
                    EscreveLista(*this, c, d.RegistroC465(), qtd,
                                 {&FEventos.OnBeforeWriteRegistroC465, &FEventos.OnWriteRegistroC465,
                                  &FEventos.OnAfterWriteRegistroC465});
                },
                {nullptr, &FEventos.OnWriteRegistroC460, nullptr});
            EscreveLista(*this, c, z.RegistroC490(), qtd);
        });
    });
    lista->Clear();
}

void TBloco_C::WriteRegistroC495(const TEFDContexto& c)
{
    TRegistroC495List* lista = RegistroC001()->RegistroC495();
    if (lista->Count() > 0 && c.DT_INI.isValid() && c.DT_INI >= QDate(2014, 1, 1) && c.UF == QLatin1String("BA"))
        Check(false, QStringLiteral("A partir de 01/01/2014, os contribuintes situados na Bahia obrigados a este "
                                    "registro devem apresentar o registro C425."));
    EscreveLista(*this, c, lista, Linhas());
    lista->Clear();
}

namespace {

// The bills' registers that a profile leaves out are reported, and written all the same.
void ChecaPerfilConta(TDODaSPED& w, const TEFDContexto& c, int count, const char* reg, TDODaPerfil perfil)
{
    if (count > 0 && c.IND_PERFIL == perfil)
        w.Check(false,
                QStringLiteral("O Registro%1, não deve ser gerado em movimentações de entrada nem saída, no %s , "
                               "conforme ATO COTEPE 09/08")
                    .arg(QLatin1String(reg)),
                {perfil == TDODaPerfil::pfPerfilA ? QStringLiteral("PerfilA") : QStringLiteral("PerfilB")});
}

} // namespace

void TBloco_C::WriteRegistroC500(const TEFDContexto& c)
{
    TRegistroC500List* lista = RegistroC001()->RegistroC500();
    std::int32_t& qtd = Linhas();
    EscreveLista(
        *this, c, lista, qtd,
        [&](TRegistroC500& r) -> std::uint8_t {
            static const QStringList modelos = {QStringLiteral("06"), QStringLiteral("28"), QStringLiteral("29"),
                                                QStringLiteral("66")};
            Check(modelos.contains(r.COD_MOD),
                  QStringLiteral("Registro C500 : O código do modelo \"%s\" não está na lista de valores válidos \"%s\" !"),
                  {r.COD_MOD, QStringLiteral("[06, 28, 29, 66]")});
            Check(ClasseConsumoValida(r.COD_MOD, r.COD_CONS),
                  QStringLiteral("Registro C500 : Se o modelo for 06 (energia elétrica) ou 28 (gás canalizado), os "
                                 "valores válidos são \"%s\". Se o modelo for 29 (água canalizada), o valor deve "
                                 "constar da Tabela 4.4.2 do Ato COTEPE/ICMS nº 09, de 18 de abril de 2008. !"),
                  {QStringLiteral("[01, 02, 03, 04, 05, 06, 07, 08]")});
            return 0;
        },
        [&](TRegistroC500& r) {
            ChecaPerfilConta(*this, c, r.RegistroC510()->Count(), "C510", TDODaPerfil::pfPerfilB);
            EscreveLista(*this, c, r.RegistroC510(), qtd,
                         {&FEventos.OnBeforeWriteRegistroC510, &FEventos.OnWriteRegistroC510,
                          &FEventos.OnAfterWriteRegistroC510});
            EscreveLista(*this, c, r.RegistroC590(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC590>,
                         [&](TRegistroC590& s) { EscreveLista(*this, c, s.RegistroC591(), qtd); });
            EscreveLista(*this, c, r.RegistroC595(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC595>,
                         [&](TRegistroC595& s) { EscreveLista(*this, c, s.RegistroC597(), qtd); });
        });
    lista->Clear();
}

void TBloco_C::WriteRegistroC600(const TEFDContexto& c)
{
    TRegistroC600List* lista = RegistroC001()->RegistroC600();
    std::int32_t& qtd = Linhas();
    const TDODaPerfil A = TDODaPerfil::pfPerfilA;
    ChecaPerfilConta(*this, c, lista->Count(), "C600", A);
    EscreveLista(*this, c, lista, qtd, EFDBloco_C_ClassSemRegra<TRegistroC600>, [&](TRegistroC600& r) {
        ChecaPerfilConta(*this, c, r.RegistroC601()->Count(), "C601", A);
        EscreveLista(*this, c, r.RegistroC601(), qtd);
        ChecaPerfilConta(*this, c, r.RegistroC610()->Count(), "C610", A);
        EscreveLista(*this, c, r.RegistroC610(), qtd);
        ChecaPerfilConta(*this, c, r.RegistroC690()->Count(), "C690", A);
        EscreveLista(*this, c, r.RegistroC690(), qtd);
    });
    lista->Clear();
}

void TBloco_C::WriteRegistroC700(const TEFDContexto& c)
{
    TRegistroC700List* lista = RegistroC001()->RegistroC700();
    std::int32_t& qtd = Linhas();
    EscreveLista(*this, c, lista, qtd, EFDBloco_C_ClassSemRegra<TRegistroC700>, [&](TRegistroC700& r) {
        EscreveLista(*this, c, r.RegistroC790(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC790>,
                     [&](TRegistroC790& s) { EscreveLista(*this, c, s.RegistroC791(), qtd); });
    });
    lista->Clear();
}

void TBloco_C::WriteRegistroC800(const TEFDContexto& c)
{
    TRegistroC800List* lista = RegistroC001()->RegistroC800();
    std::int32_t& qtd = Linhas();
    EscreveLista(
        *this, c, lista, qtd,
        [&](TRegistroC800& r) -> std::uint8_t {
            if (!SituacaoCancelada(r.COD_SIT))
                return 0;
            r.VL_PIS.reset();
            r.VL_COFINS.reset();
            r.VL_PIS_ST.reset();
            r.VL_COFINS_ST.reset();
            return TRegistroC800::gCancelado;
        },
        [&](TRegistroC800& r) {
            EscreveLista(*this, c, r.RegistroC810(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC810>, [&](TRegistroC810& s) {
                Add(MontaLinha(*this, c, *s.RegistroC815()));
                ++qtd;
            });
            EscreveLista(*this, c, r.RegistroC850(), qtd);
            if (c.COD_VER >= vlVersao116)
                EscreveLista(*this, c, r.RegistroC855(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC855>,
                             [&](TRegistroC855& s) { EscreveLista(*this, c, s.RegistroC857(), qtd); });
        });
    lista->Clear();
}

void TBloco_C::WriteRegistroC860(const TEFDContexto& c)
{
    TRegistroC860List* lista = RegistroC001()->RegistroC860();
    std::int32_t& qtd = Linhas();
    EscreveLista(*this, c, lista, qtd, EFDBloco_C_ClassSemRegra<TRegistroC860>, [&](TRegistroC860& r) {
        EscreveLista(*this, c, r.RegistroC870(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC870>, [&](TRegistroC870& s) {
            Add(MontaLinha(*this, c, *s.RegistroC880()));
            ++qtd;
        });
        EscreveLista(*this, c, r.RegistroC890(), qtd);
        if (c.COD_VER >= vlVersao116)
            EscreveLista(*this, c, r.RegistroC895(), qtd, EFDBloco_C_ClassSemRegra<TRegistroC895>,
                         [&](TRegistroC895& s) { EscreveLista(*this, c, s.RegistroC897(), qtd); });
    });
    lista->Clear();
}

} // namespace doda
