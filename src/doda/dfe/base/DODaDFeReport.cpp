#include "doda/dfe/base/DODaDFeReport.h"

#include "doda/dfe/base/DODaDFeFormatacao.h"
#include "platform/base/FormatSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace doda {

namespace {

QString ComDelimitador(const QString& pasta)
{
    if (pasta.isEmpty() || pasta.endsWith(u'/') || pasta.endsWith(u'\\'))
        return pasta;
    return pasta + u'/';
}

// Folder part and file part of a name, split at the last delimiter ("/" or "\").
void SepararNome(const QString& nome, QString& pasta, QString& arquivo)
{
    const qsizetype i = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    pasta = i < 0 ? QString() : nome.left(i + 1);
    arquivo = nome.mid(i + 1);
}

bool TemExtensao(const QString& arquivo)
{
    const qsizetype ponto = arquivo.lastIndexOf(u'.');
    return ponto >= 0 && ponto < arquivo.size() - 1;
}

} // namespace

void TCasasDecimais::SetqCom(int valor) { FqCom = std::clamp(valor, 0, 4); }
void TCasasDecimais::SetvUnCom(int valor) { FvUnCom = std::clamp(valor, 0, 10); }
void TCasasDecimais::SetAliquota(int valor) { FAliquota = std::clamp(valor, 0, 4); }

TDODaDFeReport::TDODaDFeReport()
    : Sistema(CreditoPadrao()),
      FExpandeLogoMarcaConfig(std::make_unique<TExpandeLogoMarcaConfig>()),
      FCasasDecimais(std::make_unique<TCasasDecimais>())
{
}

TDODaDFeReport::~TDODaDFeReport() = default;

QString TDODaDFeReport::CreditoPadrao()
{
    return QStringLiteral("Ordavo - documentos fiscais eletrônicos - https://ordavo.com.br");
}

void TDODaDFeReport::SetNumCopias(int valor)
{
    if (valor >= 0)
        FNumCopias = valor;
}

void TDODaDFeReport::SetNomeDocumento(const QString& valor)
{
    if (valor == FNomeDocumento)
        return;
    QString pasta, arquivo;
    SepararNome(valor.trimmed(), pasta, arquivo);
    if (!pasta.isEmpty())
        FPathPDF = ComDelimitador(pasta);
    arquivo = arquivo.trimmed();
    if (arquivo.isEmpty())
        return;
    if (!TemExtensao(arquivo))
        arquivo += QStringLiteral(".pdf");
    FNomeDocumento = arquivo;
}

void TDODaDFeReport::SetPathPDF(const QString& valor)
{
    if (valor == FPathPDF)
        return;
    const QString texto = valor.trimmed();
    QString pasta = texto, arquivo;
    QString p, a;
    SepararNome(texto, p, a);
    if (TemExtensao(a)) {
        pasta = p;
        arquivo = a;
    }
    if (!pasta.isEmpty())
        FPathPDF = ComDelimitador(pasta);
    if (!arquivo.isEmpty())
        SetNomeDocumento(arquivo);
}

QString TDODaDFeReport::PastaAplicacao()
{
    QString pasta = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return ComDelimitador(pasta);
}

QString TDODaDFeReport::PathPDF()
{
    QString pasta = FPathPDF.trimmed();
    if (pasta.isEmpty())
        pasta = PastaAplicacao() + QStringLiteral("pdf/");
    if (UsaSeparadorPathPDF)
        pasta = ComDelimitador(GetSeparadorPathPDF(pasta));
    return pasta;
}

void TDODaDFeReport::AdicionarArquivoPDF(const QString& nome)
{
    if (!FArquivoPDF.isEmpty())
        FArquivoPDF += QStringLiteral("\r\n");
    FArquivoPDF += nome;
}

QString TDODaDFeReport::GetSeparadorPathPDF(const QString& pasta) { return pasta; }

QString TDODaDFeReport::FormatarQuantidade(double valor, bool forcarDecimais)
{
    double inteira = 0;
    const double fracao = std::modf(valor, &inteira);
    if (!(fracao > 0) && !forcarDecimais)
        return platform::FloatToStr(valor);
    if (CasasDecimais().Formato == TDetFormato::tdetMascara)
        return FormatFloatBr(valor, CasasDecimais().MaskqCom);
    return FormatFloatBr(valor, FloatMask(CasasDecimais().qCom()));
}

QString TDODaDFeReport::FormatarValorUnitario(double valor)
{
    if (CasasDecimais().Formato == TDetFormato::tdetMascara)
        return FormatFloatBr(valor, CasasDecimais().MaskvUnCom);
    return FormatFloatBr(valor, FloatMask(CasasDecimais().vUnCom()));
}

QString TDODaDFeReport::FormatarAliquota(double valor)
{
    if (CasasDecimais().Formato == TDetFormato::tdetMascara)
        return FormatFloatBr(valor, CasasDecimais().MaskAliquota);
    return FormatFloatBr(valor, FloatMask(CasasDecimais().Aliquota()));
}

} // namespace doda
