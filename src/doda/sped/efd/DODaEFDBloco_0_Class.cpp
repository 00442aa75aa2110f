#include "doda/sped/efd/DODaEFDBloco_0_Class.h"

#include "doda/sped/efd/DODaEFDValidacao.h"

#include <QLocale>

namespace doda {

QString TipoItemToStr(TDODaTipoItem value)
{
    const int i = static_cast<int>(value);
    if (i == static_cast<int>(TDODaTipoItem::tiOutras))
        return QStringLiteral("99");
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

TBloco_0::TBloco_0()
{
    CreateRegistros();
}

TBloco_0::~TBloco_0()
{
    FreeRegistros();
}

void TBloco_0::CreateRegistros()
{
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0002 = std::make_unique<TRegistro0002>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
    ZeraContadores();
}

void TBloco_0::FreeRegistros()
{
    FRegistro0000.reset();
    FRegistro0001.reset();
    FRegistro0002.reset();
    FRegistro0990.reset();
}

void TBloco_0::ResetRegistros()
{
    FreeRegistros();
    Buffer().clear();
    CreateRegistros();
}

bool TBloco_0::Registro0002Devido() const
{
    return FRegistro0002 && FRegistro0000 && DT_INI.isValid() && DT_INI >= QDate(2020, 1, 1)
        && FRegistro0000->IND_ATIV == TDODaIndicadorAtividade::atIndustrial;
}

TEFDContexto TBloco_0::Contexto() const
{
    TEFDContexto c;
    if (FRegistro0000) {
        c.COD_VER = FRegistro0000->COD_VER;
        c.IND_PERFIL = FRegistro0000->IND_PERFIL;
        c.UF = FRegistro0000->UF;
    }
    c.DT_INI = DT_INI;
    c.DT_FIN = DT_FIN;
    return c;
}

void TBloco_0::WriteRegistro0000()
{
    if (!FRegistro0000)
        return;
    const TRegistro0000& r = *FRegistro0000;
    EventoMoldura(*this, &FEventos.OnBeforeWriteRegistro0000);
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"), {r.CNPJ});
    Check(CPFValido(r.CPF), QStringLiteral("(0-0000) ENTIDADE: O CPF \"%s\" digitado é inválido!"), {r.CPF});
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"), {r.UF});
    Check(IEValida(r.IE, r.UF), QStringLiteral("(0-0000) ENTIDADE: A inscrição estadual \"%s\" digitada é inválida!"),
          {r.IE});
    Check(MunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          {QString::number(r.COD_MUN)});
    QString linha = MontaLinha(*this, Contexto(), r);
    if (FEventos.OnWriteRegistro0000)
        FEventos.OnWriteRegistro0000(linha);
    Add(linha);
    if (FRegistro0990)
        ++FRegistro0990->QTD_LIN_0;
    EventoMoldura(*this, &FEventos.OnAfterWriteRegistro0000);
}

void TBloco_0::WriteRegistro0001()
{
    if (!FRegistro0001)
        return;
    std::int32_t dummy = 0;
    std::int32_t& qtd = FRegistro0990 ? FRegistro0990->QTD_LIN_0 : dummy;
    Add(LFill(QStringLiteral("0001")) + LFillInt(static_cast<int>(FRegistro0001->IND_MOV)));
    const TEFDContexto c = Contexto();
    if (Registro0002Devido()) {
        Check(!FRegistro0002->CLAS_ESTAB_IND.isEmpty(),
              QStringLiteral("(0-0002) Contribuinte Industrial ou equiparado a industrial deve ser "
                             "informada a classificação do estabelecimento conforme tabela 4.5.5!"));
        Add(MontaLinha(*this, c, *FRegistro0002));
        ++qtd;
    }
    if (FRegistro0001->IND_MOV == TDODaIndicadorMovimento::imComDados) {
        TRegistro0001& r = *FRegistro0001;
        WriteRegistro0005(c);
        EscreveLista(
            *this, c, r.Registro0015(), qtd,
            [&](TRegistro0015& s) -> std::uint8_t {
                Check(UFValida(s.UF_ST), QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A UF \"%s\" digitada é inválido!"),
                      {s.UF_ST});
                Check(IEValida(s.IE_ST, s.UF_ST),
                      QStringLiteral("(0-0015) CONTRIBUINTE SUBSTITUTO: A Inscrição Estadual \"%s\" digitada é inválida!"),
                      {s.IE_ST});
                return 0;
            },
            [](TRegistro0015&) {});
        WriteRegistro0100(c);
        WriteRegistro0150(c);
        EscreveLista(*this, c, r.Registro0190(), qtd);
        WriteRegistro0200(c);
        WriteRegistro0300(c);
        EscreveLista(*this, c, r.Registro0400(), qtd);
        EscreveLista(*this, c, r.Registro0450(), qtd);
        EscreveLista(*this, c, r.Registro0460(), qtd);
        WriteRegistro0500(c);
        EscreveLista(*this, c, r.Registro0600(), qtd,
                     {&FEventos.OnBeforeWriteRegistro0600, &FEventos.OnWriteRegistro0600,
                      &FEventos.OnAfterWriteRegistro0600});
    }
    ++qtd;
}

void TBloco_0::WriteRegistro0005(const TEFDContexto& c)
{
    const TRegistro0005& r = *FRegistro0001->Registro0005();
    const QString uf = FRegistro0000 ? FRegistro0000->UF : QString();
    Check(CEPValido(r.CEP, uf),
          QStringLiteral("(0-0005) COMPLEMENTO DA ENTIDADE \"%s\": O CEP \"%s\" digitada é inválido para a unidade "
                         "de federação \"%s\"!"),
          {r.FANTASIA, r.CEP, uf});
    Add(MontaLinha(*this, c, r));
    ++FRegistro0990->QTD_LIN_0;
    Conta("0005", 1);
}

void TBloco_0::WriteRegistro0100(const TEFDContexto& c)
{
    const TRegistro0100& r = *FRegistro0001->Registro0100();
    Check(CPFValido(r.CPF), QStringLiteral("(0-0100) CONTADOR: %s, o CPF \"%s\" digitado é inválido!"),
          {r.NOME, r.CPF});
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0100) CONTADOR: %s, o CNPJ \"%s\" digitado é inválido!"),
          {r.NOME, r.CNPJ});
    Check(MunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0100) CONTADOR: %s, o código do município \"%s\" digitado é inválido!"),
          {r.NOME, QString::number(r.COD_MUN)});
    Check(!r.NOME.isEmpty(), QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
    Add(MontaLinha(*this, c, r));
    ++FRegistro0990->QTD_LIN_0;
}

void TBloco_0::WriteRegistro0150(const TEFDContexto& c)
{
    std::int32_t& qtd = FRegistro0990->QTD_LIN_0;
    const QString periodo1 = QLocale().toString(DT_INI, QLocale::ShortFormat);
    const QString periodo2 = QLocale().toString(DT_FIN, QLocale::ShortFormat);
    EscreveLista(
        *this, c, FRegistro0001->Registro0150(), qtd,
        [&](TRegistro0150& r) -> std::uint8_t {
            if (!r.CNPJ.isEmpty())
                Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                      {r.COD_PART, r.NOME, r.CNPJ});
            if (!r.CPF.isEmpty())
                Check(CPFValido(r.CPF), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                      {r.COD_PART, r.NOME, r.CPF});
            Check(!r.NOME.isEmpty(), QStringLiteral("(0-0150) O nome do participante com CPF/CNPJ %s é obrigatório!"),
                  {r.CNPJ + r.CPF});
            Check(!r.END.isEmpty(),
                  QStringLiteral("(0-150) O Endereço do participante \"%s - %s - CPF/CNPJ %s\" é obrigatório!"),
                  {r.COD_PART, r.NOME, r.CNPJ + r.CPF});
            return 0;
        },
        [&](TRegistro0150& r) {
            EscreveLista(
                *this, c, r.Registro0175(), qtd,
                [&](TRegistro0175& a) -> std::uint8_t {
                    Check(a.DT_ALT >= DT_INI && a.DT_ALT <= DT_FIN,
                          QStringLiteral("(0-0175) ALTERAÇÃO NO CADASTRO DE CLIENTES/FORNECEDORES: A data da "
                                         "alteração deve estar no intervalo de: %s a %s!"),
                          {periodo1, periodo2});
                    return 0;
                },
                [](TRegistro0175&) {});
        });
}

void TBloco_0::WriteRegistro0200(const TEFDContexto& c)
{
    std::int32_t& qtd = FRegistro0990->QTD_LIN_0;
    EscreveLista(
        *this, c, FRegistro0001->Registro0200(), qtd,
        [&](TRegistro0200& r) -> std::uint8_t {
            if (!r.COD_GEN.isEmpty()) {
                r.COD_GEN = ZerosEsquerda(r.COD_GEN, 2);
                Check(GeneroValido(r.COD_GEN),
                      QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido! Produto %s %s"),
                      {r.COD_GEN, r.COD_BARRA, r.DESCR_ITEM});
            }
            return 0;
        },
        [&](TRegistro0200& r) {
            EscreveLista(*this, c, r.Registro0205(), qtd);
            EscreveLista(*this, c, r.Registro0206(), qtd,
                         {&FEventos.OnBeforeWriteRegistro0206, &FEventos.OnWriteRegistro0206,
                          &FEventos.OnAfterWriteRegistro0206});
            EscreveLista(*this, c, r.Registro0210(), qtd);
            EscreveLista(*this, c, r.Registro0220(), qtd);
            if (c.COD_VER >= vlVersao116)
                EscreveLista(*this, c, r.Registro0221(), qtd);
        },
        {&FEventos.OnBeforeWriteRegistro0200, &FEventos.OnWriteRegistro0200, &FEventos.OnAfterWriteRegistro0200});
}

void TBloco_0::WriteRegistro0300(const TEFDContexto& c)
{
    if (DT_INI < QDate(2010, 7, 1))
        return;
    std::int32_t& qtd = FRegistro0990->QTD_LIN_0;
    EscreveLista(
        *this, c, FRegistro0001->Registro0300(), qtd, [](TRegistro0300&) -> std::uint8_t { return 0; },
        [&](TRegistro0300& r) {
            const TRegistro0305& u = *r.Registro0305();
            if (u.COD_CCUS.isEmpty() || u.FUNC.isEmpty())
                return;
            Add(MontaLinha(*this, c, u));
            ++qtd;
            Conta("0305", 1);
        });
}

void TBloco_0::WriteRegistro0500(const TEFDContexto& c)
{
    if (DT_INI < QDate(2010, 7, 1))
        return;
    static const QStringList naturezas = {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                          QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("09"),
                                          QStringLiteral("10"), QStringLiteral("99")};
    EscreveLista(
        *this, c, FRegistro0001->Registro0500(), FRegistro0990->QTD_LIN_0,
        [&](TRegistro0500& r) -> std::uint8_t {
            // The nature is checked as the field writes it (two characters, "0"-filled on the left),
            // against the exact codes of the layout.
            const QString escrito = LFill(r.COD_NAT_CC, 2).mid(Delimitador().size());
            Check(!r.COD_NAT_CC.isEmpty() && naturezas.contains(escrito),
                  QStringLiteral("(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
                  {r.COD_NAT_CC});
            Check(r.IND_CTA == QLatin1String("S") || r.IND_CTA == QLatin1String("A"),
                  QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"),
                  {r.IND_CTA});
            return 0;
        },
        [](TRegistro0500&) {},
        {&FEventos.OnBeforeWriteRegistro0500, &FEventos.OnWriteRegistro0500, &FEventos.OnAfterWriteRegistro0500});
}

void TBloco_0::WriteRegistro0990()
{
    EventoMoldura(*this, &FEventos.OnBeforeWriteRegistro0990);
    if (FRegistro0990) {
        ++FRegistro0990->QTD_LIN_0;
        QString linha = LFill(QStringLiteral("0990")) + LFillInt(FRegistro0990->QTD_LIN_0);
        if (FEventos.OnWriteRegistro0990)
            FEventos.OnWriteRegistro0990(linha);
        Add(linha);
    }
    EventoMoldura(*this, &FEventos.OnAfterWriteRegistro0990);
}

} // namespace doda
