#include "doda/dfe/base/DODaIBGE.h"

#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/common/DODaException.h"
#include "doda/dfe/base/DODaUtil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace doda {

namespace {

QString Normalizado(const QString& t)
{
    return TiraAcentos(t).simplified().toUpper();
}

} // namespace

void TDODaIBGE::Carregar()
{
    if (FCarregado == CacheArquivo && !FTabela.empty())
        return;
    FTabela.clear();
    FCarregado = CacheArquivo;
    QFile f(CacheArquivo);
    if (CacheArquivo.isEmpty() || !f.open(QIODevice::ReadOnly))
        return;
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& bruta : linhas) {
        const QString linha = bruta.trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        const QStringList partes = linha.split(u';');
        if (partes.size() < 3)
            continue;
        bool ok = false;
        const int codigo = partes.at(0).trimmed().toInt(&ok);
        if (!ok)
            continue;
        TDODaIBGECidade c;
        c.CodMunicipio = codigo;
        c.UF = partes.at(1).trimmed().toUpper();
        c.Municipio = partes.mid(2).join(u';').trimmed();
        c.CodUF = codigo / 100000;
        FTabela.push_back(c);
    }
}

int TDODaIBGE::BuscarPorCodigo(int codigo)
{
    FCidades.clear();
    Carregar();
    for (const auto& c : FTabela)
        if (c.CodMunicipio == codigo)
            FCidades.push_back(c);
    return int(FCidades.size());
}

int TDODaIBGE::BuscarPorNome(const QString& cidade, const QString& uf)
{
    FCidades.clear();
    const QString nome = Normalizado(cidade);
    if (nome.isEmpty())
        throw EDODaException(QStringLiteral("Nome do município não informado"));
    const QString sigla = uf.trimmed().toUpper();
    if (!sigla.isEmpty() && !SiglaUFValida(sigla))
        throw EDODaException(QStringLiteral("UF inválida: %1").arg(uf));
    Carregar();
    for (const auto& c : FTabela)
        if ((sigla.isEmpty() || c.UF == sigla) && Normalizado(c.Municipio) == nome)
            FCidades.push_back(c);
    return int(FCidades.size());
}

TDODaIBGE& ObterIBGE(const QString& pasta)
{
    static std::unique_ptr<TDODaIBGE> ibge;
    if (!ibge)
        ibge = std::make_unique<TDODaIBGE>();
    const QString base = pasta.isEmpty() ? QCoreApplication::applicationDirPath() : pasta;
    QString nome = QFileInfo(ibge->CacheArquivo).fileName();
    if (nome.isEmpty())
        nome = QStringLiteral("DODaIBGE.txt");
    ibge->CacheArquivo = QDir(base).filePath(nome);
    return *ibge;
}

void BuscarMunicipioPorCodigo(int codigo, QString& uf, const QString& pasta, QString& municipio, bool gerarExcecao)
{
    uf.clear();
    municipio.clear();
    if (!CodigoUFValido(codigo / 100000))
        return;
    try {
        TDODaIBGE& ibge = ObterIBGE(pasta);
        if (ibge.BuscarPorCodigo(codigo) > 0) {
            uf = ibge.Cidades().front().UF;
            municipio = ibge.Cidades().front().Municipio;
        }
    } catch (const std::exception& e) {
        if (gerarExcecao)
            throw EDODaException(QString::fromUtf8(e.what()));
    }
}

int BuscarCodigoMunicipio(const QString& municipio, const QString& uf, const QString& pasta)
{
    TDODaIBGE& ibge = ObterIBGE(pasta);
    if (ibge.BuscarPorNome(municipio, uf) > 0)
        return ibge.Cidades().front().CodMunicipio;
    return 0;
}

} // namespace doda
