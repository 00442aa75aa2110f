#include "doda/sped/efd/DODaSPEDFiscal.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace doda {

namespace {

const QString CampoVazio = QStringLiteral("Campo não pode ser vazio!");

QString PathWithDelim(const QString& path)
{
    return path.endsWith(u'/') || path.endsWith(u'\\') ? path : path + u'/';
}

bool SemDados(const TOpenBlocos* r)
{
    return !r || r->IND_MOV != TDODaIndicadorMovimento::imComDados;
}

} // namespace

TDODaSPEDFiscal::TDODaSPEDFiscal()
{
    FArquivoTXT = std::make_unique<TDODaTXTClass>();
    FArquivoTXT->SetLinhasBuffer(1000);
    FInicializado = false;

    FBloco_0 = std::make_unique<TBloco_0>();
    FBloco_1 = std::make_unique<TBloco_1>();
    FBloco_B = std::make_unique<TBloco_B>();
    FBloco_C = std::make_unique<TBloco_C>();
    FBloco_D = std::make_unique<TBloco_D>();
    FBloco_E = std::make_unique<TBloco_E>();
    FBloco_G = std::make_unique<TBloco_G>();
    FBloco_H = std::make_unique<TBloco_H>();
    FBloco_K = std::make_unique<TBloco_K>();
    FBloco_9 = std::make_unique<TBloco_9>();

    FBloco_1->SetBloco_0(FBloco_0.get());
    FBloco_B->SetBloco_0(FBloco_0.get());
    FBloco_C->SetBloco_0(FBloco_0.get());
    FBloco_D->SetBloco_0(FBloco_0.get());
    FBloco_E->SetBloco_0(FBloco_0.get());
    FBloco_G->SetBloco_0(FBloco_0.get());
    FBloco_H->SetBloco_0(FBloco_0.get());
    FBloco_K->SetBloco_0(FBloco_0.get());

    SetPath(PathWithDelim(QCoreApplication::applicationDirPath()));
    SetDelimitador(QStringLiteral("|"));
    SetReplaceDelimitador(false);
    SetCurMascara(QStringLiteral("#0.00"));
    SetTrimString(true);
}

TDODaSPEDFiscal::~TDODaSPEDFiscal() = default;

template <typename F>
void TDODaSPEDFiscal::ForEachBloco(F f) const
{
    f(*FBloco_0);
    f(*FBloco_1);
    f(*FBloco_B);
    f(*FBloco_C);
    f(*FBloco_D);
    f(*FBloco_E);
    f(*FBloco_G);
    f(*FBloco_H);
    f(*FBloco_K);
    f(*FBloco_9);
}

void TDODaSPEDFiscal::SetPath(const QString& value)
{
    if (value.isEmpty())
        throw EDODaSPEDFiscalException(CampoVazio);
    FPath = PathWithDelim(value);
}

void TDODaSPEDFiscal::SetArquivo(const QString& value)
{
    if (value == FArquivo)
        return;
    const qsizetype p = std::max(value.lastIndexOf(u'/'), value.lastIndexOf(u'\\'));
    FArquivo = value.mid(p + 1);
    if (p >= 0)
        SetPath(value.left(p + 1));
}

int TDODaSPEDFiscal::LinhasBuffer() const
{
    return FArquivoTXT->LinhasBuffer();
}

void TDODaSPEDFiscal::SetLinhasBuffer(int value)
{
    FArquivoTXT->SetLinhasBuffer(value);
}

void TDODaSPEDFiscal::SetDelimitador(const QString& value)
{
    if (value.isEmpty())
        throw EDODaSPEDFiscalException(CampoVazio);
    FDelimitador = value;
    ForEachBloco([&](TDODaSPED& b) { b.SetDelimitador(value); });
}

void TDODaSPEDFiscal::SetReplaceDelimitador(bool value)
{
    FReplaceDelimitador = value;
    ForEachBloco([&](TDODaSPED& b) { b.SetReplaceDelimitador(value); });
}

void TDODaSPEDFiscal::SetTrimString(bool value)
{
    FTrimString = value;
    ForEachBloco([&](TDODaSPED& b) { b.SetTrimString(value); });
}

void TDODaSPEDFiscal::SetCurMascara(const QString& value)
{
    if (value.isEmpty())
        throw EDODaSPEDFiscalException(
            QStringLiteral("Campo não pode ser vazio! Para deixar sem mascara digite #"));
    FCurMascara = value;
    ForEachBloco([&](TDODaSPED& b) { b.SetCurMascara(value); });
}

void TDODaSPEDFiscal::SetOnError(TErrorEvent value)
{
    FOnError = value;
    FArquivoTXT->SetOnError(value);
    ForEachBloco([&](TDODaSPED& b) { b.SetOnError(value); });
}

void TDODaSPEDFiscal::SetDT_INI(const QDate& value)
{
    FDT_INI = value;
    ForEachBloco([&](TDODaSPED& b) { b.DT_INI = value; });
    if (FBloco_0->Registro0000())
        FBloco_0->Registro0000()->DT_INI = value;
}

void TDODaSPEDFiscal::SetDT_FIN(const QDate& value)
{
    FDT_FIN = value;
    ForEachBloco([&](TDODaSPED& b) { b.DT_FIN = value; });
    if (FBloco_0->Registro0000())
        FBloco_0->Registro0000()->DT_FIN = value;
}

void TDODaSPEDFiscal::IniciaGeracao()
{
    if (FInicializado)
        return;
    if (!FDT_INI.isValid())
        throw EDODaSPEDFiscalException(
            QStringLiteral("Informe a data inicial das informações contidas no arquivo!"));
    if (!FDT_FIN.isValid())
        throw EDODaSPEDFiscalException(
            QStringLiteral("Informe a data final das informações contidas no arquivo!"));
    if (FArquivo.trimmed().isEmpty() || FPath.trimmed().isEmpty())
        throw EDODaSPEDFiscalException(QStringLiteral("Caminho ou nome do arquivo não informado!"));

    const QString nome = FPath + FArquivo;
    FArquivoTXT->SetNomeArquivo(nome);
    FArquivoTXT->Buffer().clear();

    // The lines go to a temporary file that replaces the target only once block 9 is written, so
    // a file of an earlier generation stays whole until then (it is not deleted beforehand).
    FSaida.reset();
    auto saida = std::make_unique<QSaveFile>(nome);
    if (!saida->open(QIODevice::WriteOnly))
        throw platform::Exception(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(nome, saida->errorString()));
    FSaida = std::move(saida);

    ForEachBloco([&](TDODaSPED& b) {
        b.SetNomeArquivo(nome);
        b.SetLinhasBuffer(FArquivoTXT->LinhasBuffer());
        b.Concluido = false;
        b.Buffer().clear();
        b.SetSaida(FSaida.get());
    });

    FArquivoTXT->Check(FDT_INI.day() == 1,
                       QStringLiteral("CHECAGEM INICIAL: A data inicial deve corresponder ao primeiro dia do mês informado!"));
    FArquivoTXT->Check(FDT_FIN >= FDT_INI,
                       QStringLiteral("CHECAGEM INICIAL: A data final deve se maior que a data inicial!"));
    FArquivoTXT->Check(FDT_FIN.day() == FDT_FIN.daysInMonth(),
                       QStringLiteral("CHECAGEM INICIAL: A data final deve corresponder ao último dia do mês informado!"));

    FBloco_0->Registro0990()->QTD_LIN_0 = 0;
    FBloco_1->Registro1990()->QTD_LIN_1 = 0;
    FBloco_B->RegistroB990()->QTD_LIN_B = 0;
    FBloco_C->RegistroC990()->QTD_LIN_C = 0;
    FBloco_D->RegistroD990()->QTD_LIN_D = 0;
    FBloco_E->RegistroE990()->QTD_LIN_E = 0;
    FBloco_G->RegistroG990()->QTD_LIN_G = 0;
    FBloco_K->RegistroK990()->QTD_LIN_K = 0;
    FBloco_H->RegistroH990()->QTD_LIN_H = 0;
    FBloco_9->Registro9990()->QTD_LIN_9 = 0;
    FBloco_9->Registro9999()->QTD_LIN = 0;
    FBloco_9->Registro9900()->Clear();

    FInicializado = true;
}

void TDODaSPEDFiscal::Encerra()
{
    ForEachBloco([](TDODaSPED& b) {
        b.ResetRegistros();
        b.SetSaida(nullptr);
    });
    FArquivoTXT->Buffer().clear();
    FInicializado = false;
    if (FSaida) {
        FSaida->cancelWriting();
        FSaida.reset();
    }
}

void TDODaSPEDFiscal::GerarArquivo()
{
    try {
        IniciaGeracao();
        GerarBloco_0();
        GerarBloco_B();
        GerarBloco_C(true);
        GerarBloco_D();
        GerarBloco_E();
        GerarBloco_G();
        GerarBloco_H();
        GerarBloco_K();
        GerarBloco_1();
        GerarBloco_9();
    } catch (...) {
        Encerra();
        throw;
    }
    Encerra();
}

void TDODaSPEDFiscal::Add9900(const QString& reg, int qtd)
{
    TRegistro9900* r = FBloco_9->Registro9900()->New();
    r->REG_BLC = reg;
    r->QTD_REG_BLC = qtd;
}

void TDODaSPEDFiscal::AddContados(const TDODaSPED& bloco, std::initializer_list<const char*> regs)
{
    for (const char* reg : regs) {
        const QString code = QLatin1String(reg);
        const int n = bloco.RegistroCount(code);
        if (n > 0)
            Add9900(code, n);
    }
}

void TDODaSPEDFiscal::Finaliza(TDODaSPED& bloco)
{
    bloco.FlushToFile();
    bloco.Buffer().clear();
    bloco.Concluido = true;
}

template <typename TBloco, typename F>
void TDODaSPEDFiscal::GerarBlocoFrame(TBloco& bloco, bool Devido, F Contados)
{
    if (Devido) {
        bloco.WriteBloco();
        Add9900(bloco.CodigoAbertura(), 1);
        if (!SemDados(bloco.RegistroAbertura()))
            Contados();
        Add9900(bloco.CodigoEncerramento(), 1);
        bloco.WriteFechamento();
        bloco.FlushToFile();
    }
    bloco.Buffer().clear();
    bloco.Concluido = true;
}

void TDODaSPEDFiscal::GerarBloco_0()
{
    if (FBloco_0->Concluido)
        return;
    if (!FInicializado)
        throw EDODaSPEDFiscalException(QStringLiteral("Métodos \"IniciaGeracao\" não foi executado"));

    Add9900(QStringLiteral("0000"), 1);
    FBloco_0->WriteRegistro0000();
    FBloco_0->WriteRegistro0001();
    Add9900(QStringLiteral("0001"), 1);
    if (FBloco_0->Registro0002Devido())
        Add9900(QStringLiteral("0002"), 1);
    if (!SemDados(FBloco_0->Registro0001())) {
        AddContados(*FBloco_0, {"0005", "0015"});
        Add9900(QStringLiteral("0100"), 1);
        AddContados(*FBloco_0, {"0150", "0175", "0190", "0200", "0205", "0206", "0210", "0220", "0221",
                                "0300", "0305", "0400", "0450", "0460", "0500", "0600"});
    }
    Add9900(QStringLiteral("0990"), 1);
    FBloco_0->WriteRegistro0990();
    Finaliza(*FBloco_0);
}

void TDODaSPEDFiscal::GerarBloco_B()
{
    if (FBloco_B->Concluido)
        return;
    if (!FBloco_0->Concluido)
        GerarBloco_0();
    GerarBlocoFrame(*FBloco_B, FDT_INI >= QDate(2019, 1, 1), [&] {
        AddContados(*FBloco_B, {"B020", "B025", "B030", "B035", "B350", "B420", "B440", "B460", "B470", "B500",
                                "B510"});
    });
}

void TDODaSPEDFiscal::GerarBloco_C(bool FecharBloco)
{
    if (FBloco_C->Concluido)
        return;
    if (!FBloco_B->Concluido)
        GerarBloco_B();
    FBloco_C->WriteRegistroC001();
    if (SemDados(FBloco_C->RegistroC001()))
        FecharBloco = true;
    if (FecharBloco) {
        Add9900(QStringLiteral("C001"), 1);
        if (!SemDados(FBloco_C->RegistroC001())) {
            AddContados(*FBloco_C,
                        {"C100", "C101", "C105", "C110", "C111", "C112", "C113", "C114", "C115", "C116", "C120",
                         "C130", "C140", "C141", "C160", "C165", "C170", "C171", "C172", "C173", "C174", "C175",
                         "C176", "C177", "C178", "C179", "C180", "C181", "C185", "C186", "C190", "C191", "C195",
                         "C197", "C300", "C310", "C320", "C321", "C330", "C350", "C370", "C380", "C390", "C400",
                         "C405", "C410", "C420", "C425", "C430", "C460", "C465", "C470", "C480", "C490", "C495",
                         "C500", "C510", "C590", "C591", "C595", "C597", "C600", "C601", "C610", "C690", "C700",
                         "C790", "C791", "C800", "C810"});
            // Each C810 has exactly one C815 child.
            if (const int n = FBloco_C->RegistroCount(QStringLiteral("C810")); n > 0)
                Add9900(QStringLiteral("C815"), n);
            AddContados(*FBloco_C, {"C850", "C855", "C857", "C860", "C870"});
            // Each C870 has exactly one C880 child.
            if (const int n = FBloco_C->RegistroCount(QStringLiteral("C870")); n > 0)
                Add9900(QStringLiteral("C880"), n);
            AddContados(*FBloco_C, {"C890", "C895", "C897"});
        }
        Add9900(QStringLiteral("C990"), 1);
        FBloco_C->WriteRegistroC990();
    }
    FBloco_C->FlushToFile();
    FBloco_C->Buffer().clear();
    FBloco_C->Concluido = FecharBloco;
}

void TDODaSPEDFiscal::GerarBloco_D()
{
    if (FBloco_D->Concluido)
        return;
    if (!FBloco_C->Concluido)
        GerarBloco_C(true);
    GerarBlocoFrame(*FBloco_D, true, [&] {
        AddContados(*FBloco_D,
                    {"D100", "D101", "D110", "D120", "D130", "D140", "D150", "D160", "D161", "D162", "D170",
                     "D180", "D190", "D195", "D197", "D300", "D301", "D310", "D350", "D355", "D360", "D365",
                     "D370", "D390", "D400", "D410", "D411", "D420", "D500", "D510", "D530", "D590", "D600",
                     "D610", "D690", "D695", "D696", "D697", "D700", "D730", "D731", "D735", "D737", "D750",
                     "D760", "D761"});
    });
}

void TDODaSPEDFiscal::GerarBloco_E()
{
    if (FBloco_E->Concluido)
        return;
    if (!FBloco_D->Concluido)
        GerarBloco_D();
    GerarBlocoFrame(*FBloco_E, true, [&] {
        Add9900(QStringLiteral("E100"), FBloco_E->RegistroCount(QStringLiteral("E100")));
        Add9900(QStringLiteral("E110"), FBloco_E->RegistroCount(QStringLiteral("E110")));
        AddContados(*FBloco_E, {"E111", "E112", "E113", "E115", "E116", "E200", "E210", "E220", "E230", "E240",
                                "E250", "E300", "E310", "E311", "E312", "E313", "E316", "E500", "E510", "E520",
                                "E530", "E531"});
    });
}

void TDODaSPEDFiscal::GerarBloco_G()
{
    if (FBloco_G->Concluido)
        return;
    if (!FBloco_E->Concluido)
        GerarBloco_E();
    GerarBlocoFrame(*FBloco_G, FDT_INI >= QDate(2011, 1, 1),
                    [&] { AddContados(*FBloco_G, {"G110", "G125", "G126", "G130", "G140"}); });
}

void TDODaSPEDFiscal::GerarBloco_H()
{
    if (FBloco_H->Concluido)
        return;
    if (!FBloco_G->Concluido)
        GerarBloco_G();
    GerarBlocoFrame(*FBloco_H, true, [&] { AddContados(*FBloco_H, {"H005", "H010", "H011", "H020", "H030"}); });
}

void TDODaSPEDFiscal::GerarBloco_K()
{
    if (FBloco_K->Concluido)
        return;
    if (!FBloco_H->Concluido)
        GerarBloco_H();
    GerarBlocoFrame(*FBloco_K, FDT_INI >= QDate(2016, 1, 1), [&] {
        const TRegistro0000* r0000 = FBloco_0->Registro0000();
        if (r0000 && r0000->COD_VER >= TDODaVersaoLeiauteSPEDFiscal::vlVersao116)
            Add9900(QStringLiteral("K010"), 1);
        AddContados(*FBloco_K, {"K100", "K200", "K210", "K215", "K220", "K230", "K235", "K250", "K255", "K260",
                                "K265", "K270", "K275", "K280", "K290", "K291", "K292", "K300", "K301", "K302"});
    });
}

void TDODaSPEDFiscal::GerarBloco_1()
{
    if (FBloco_1->Concluido)
        return;
    if (!FBloco_K->Concluido)
        GerarBloco_K();
    GerarBlocoFrame(*FBloco_1, true, [&] {
        AddContados(*FBloco_1,
                    {"1010", "1100", "1105", "1110", "1200", "1210", "1250", "1255", "1300", "1310", "1320",
                     "1350", "1360", "1370", "1390", "1391", "1400", "1500", "1510", "1600", "1601", "1700",
                     "1710", "1800", "1900", "1910", "1920", "1921", "1922", "1923", "1925", "1926", "1960",
                     "1970", "1975", "1980"});
    });
}

void TDODaSPEDFiscal::GerarBloco_9()
{
    if (FBloco_9->Concluido)
        return;
    if (!FBloco_1->Concluido)
        GerarBloco_1();

    Add9900(QStringLiteral("9001"), 1);
    FBloco_9->WriteRegistro9001();
    TRegistro9900List* lista = FBloco_9->Registro9900();
    TRegistro9900* r9900 = lista->New();
    r9900->REG_BLC = QStringLiteral("9900");
    r9900->QTD_REG_BLC = lista->Count() + 2;
    Add9900(QStringLiteral("9990"), 1);
    Add9900(QStringLiteral("9999"), 1);
    FBloco_9->WriteRegistro9900();
    FBloco_9->WriteRegistro9990();

    FBloco_9->Registro9999()->QTD_LIN =
        FBloco_0->Registro0990()->QTD_LIN_0 + FBloco_1->Registro1990()->QTD_LIN_1
        + FBloco_B->RegistroB990()->QTD_LIN_B + FBloco_C->RegistroC990()->QTD_LIN_C
        + FBloco_D->RegistroD990()->QTD_LIN_D + FBloco_E->RegistroE990()->QTD_LIN_E
        + FBloco_G->RegistroG990()->QTD_LIN_G + FBloco_H->RegistroH990()->QTD_LIN_H
        + FBloco_K->RegistroK990()->QTD_LIN_K + FBloco_9->Registro9990()->QTD_LIN_9;
    FBloco_9->WriteRegistro9999();
    Finaliza(*FBloco_9);

    if (FSaida) {
        const QString nome = FSaida->fileName();
        const bool ok = FSaida->commit();
        const QString erro = FSaida->errorString();
        FSaida.reset();
        ForEachBloco([](TDODaSPED& b) { b.SetSaida(nullptr); });
        if (!ok)
            throw platform::Exception(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2").arg(nome, erro));
    }
}

} // namespace doda
