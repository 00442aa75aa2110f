#include "doda/dfe/base/DODaCacheSchemas.h"

#include "doda/common/DODaException.h"
#include "platform/net/XmlLeitura.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <memory>
#include <mutex>

namespace doda {

namespace {

const QString kQuebra = QStringLiteral("\r\n");

void ColetarErro(void* usuario, xmlErrorPtr e)
{
    if (e == nullptr || e->message == nullptr) return;
    QString texto = QString::fromUtf8(e->message).trimmed();
    if (e->line > 0) texto = QStringLiteral("Linha %1: ").arg(e->line) + texto;
    static_cast<QStringList*>(usuario)->append(texto);
}

struct Schema {
    explicit Schema(xmlSchemaPtr s, qint64 m) : schema(s), modificacao(m) {}
    ~Schema() { xmlSchemaFree(schema); }
    Schema(const Schema&) = delete;
    Schema& operator=(const Schema&) = delete;
    xmlSchemaPtr schema;
    qint64 modificacao;
};

std::mutex& Trava()
{
    static std::mutex m;
    return m;
}

QHash<QString, std::shared_ptr<Schema>>& Mapa()
{
    static QHash<QString, std::shared_ptr<Schema>> mapa;
    return mapa;
}

// The parsed schema of the file as it is now on disk, or nullptr with the reason.
std::shared_ptr<Schema> Obter(const QString& arquivo, QString& erro)
{
    const QFileInfo info(arquivo);
    const QString chave = info.absoluteFilePath();
    const qint64 modificacao = info.lastModified().toMSecsSinceEpoch();
    {
        std::lock_guard<std::mutex> trava(Trava());
        auto it = Mapa().constFind(chave);
        if (it != Mapa().constEnd() && (*it)->modificacao == modificacao) return *it;
    }
    QStringList erros;
    const QByteArray caminho = QFile::encodeName(chave);
    xmlSchemaParserCtxtPtr ctx = xmlSchemaNewParserCtxt(caminho.constData());
    xmlSchemaSetParserStructuredErrors(ctx, ColetarErro, &erros);
    xmlSchemaPtr parsed = xmlSchemaParse(ctx);
    xmlSchemaFreeParserCtxt(ctx);
    if (parsed == nullptr) {
        erro = QStringLiteral("Erro ao carregar o schema ") + arquivo + kQuebra + erros.join(kQuebra);
        return nullptr;
    }
    auto schema = std::make_shared<Schema>(parsed, modificacao);
    std::lock_guard<std::mutex> trava(Trava());
    Mapa().insert(chave, schema);
    return schema;
}

} // namespace

bool TCacheSchemas::Validar(const QString& xml, const QString& arquivoSchema, QString& msgErro)
{
    msgErro.clear();
    if (arquivoSchema.trimmed().isEmpty()) throw EDODaException(QStringLiteral("Arquivo de Schema não especificado"));
    if (!QFileInfo::exists(arquivoSchema))
        throw EDODaException(QStringLiteral("Arquivo ") + kQuebra + arquivoSchema + kQuebra +
                             QStringLiteral("Não encontrado"));
    xmlInitParser();
    const std::shared_ptr<Schema> schema = Obter(arquivoSchema, msgErro);
    if (!schema) return false;

    QString motivo;
    int linha = 0;
    xmlDocPtr doc = platform::LerXmlMemoria(xml.toUtf8(), "UTF-8", motivo, &linha);
    if (doc == nullptr) {
        msgErro = QStringLiteral("XML inválido");
        if (!motivo.isEmpty()) msgErro += QStringLiteral(" (linha %1): %2").arg(linha).arg(motivo);
        return false;
    }
    QStringList erros;
    xmlSchemaValidCtxtPtr ctx = xmlSchemaNewValidCtxt(schema->schema);
    xmlSchemaSetValidStructuredErrors(ctx, ColetarErro, &erros);
    const int rc = xmlSchemaValidateDoc(ctx, doc);
    xmlSchemaFreeValidCtxt(ctx);
    xmlFreeDoc(doc);
    if (rc == 0) return true;
    msgErro = erros.isEmpty() ? QStringLiteral("Documento inválido para o schema ") + arquivoSchema : erros.join(kQuebra);
    return false;
}

void TCacheSchemas::Limpar()
{
    std::lock_guard<std::mutex> trava(Trava());
    Mapa().clear();
}

int TCacheSchemas::Quantidade()
{
    std::lock_guard<std::mutex> trava(Trava());
    return static_cast<int>(Mapa().size());
}

} // namespace doda
