#include "doda/dfe/base/DODaXmlWriter.h"

#include "doda/common/DODaValidador.h"
#include "doda/dfe/base/DODaCampoXml.h"
#include "doda/dfe/base/DODaUtil.h"

namespace doda {

namespace {

const QString kXmlWriterDSig = QStringLiteral("http://www.w3.org/2000/09/xmldsig#");
const QString kXmlWriterC14N = QStringLiteral("http://www.w3.org/TR/2001/REC-xml-c14n-20010315");

// "name=value" split as delimited text on "=": a part in double quotes is taken whole, without its
// quotes (a doubled quote inside stands for one); parts after the second are ignored.
QStringList DividirAtributo(const QString& texto)
{
    QStringList partes;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i <= n && partes.size() < 2) {
        QString parte;
        while (i < n && texto[i] == QLatin1Char(' ')) ++i;
        if (i < n && texto[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (texto[i] == QLatin1Char('"')) {
                    if (i + 1 < n && texto[i + 1] == QLatin1Char('"')) {
                        parte += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                parte += texto[i++];
            }
            while (i < n && texto[i] != QLatin1Char('=')) parte += texto[i++];
        } else {
            while (i < n && texto[i] != QLatin1Char('=')) parte += texto[i++];
        }
        partes << parte;
        ++i; // past the "="
    }
    return partes;
}

} // namespace

TDODaXmlWriter::TDODaXmlWriter() : m_documento(std::make_unique<TDODaXmlDocument>())
{
    m_documento->OpcoesGravacao = TDODaXmlSaveOptions{XML_SAVE_NO_DECL, XML_SAVE_NO_EMPTY};
}

TDODaXmlWriter::~TDODaXmlWriter() = default;

TDODaXmlWriterOptions& TDODaXmlWriter::Opcoes()
{
    if (!m_opcoes) m_opcoes = CriarOpcoes();
    if (!m_opcoes) m_opcoes = std::make_unique<TDODaXmlWriterOptions>();
    return *m_opcoes;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::CriarElemento(const QString& nome, const QString& namespaceUri,
                                                            const QString& prefixo)
{
    const QString nomeFinal = Prefixo.isEmpty() ? nome : Prefixo + QLatin1Char(':') + nome;
    return m_documento->CriarElemento(nomeFinal, namespaceUri, prefixo);
}

void TDODaXmlWriter::RegistrarAlerta(const QString& id, const QString& tag, const QString& descricao,
                                     const QString& alerta)
{
    if (alerta.trimmed().isEmpty()) return;
    QString texto = Opcoes().FormatoAlerta;
    texto.replace(QLatin1String("%TAG%"), tag);
    texto.replace(QLatin1String("%ID%"), id);
    texto.replace(QLatin1String("%MSG%"), alerta);
    texto.replace(QLatin1String("%DESCRICAO%"), descricao.trimmed());
    ListaDeAlertas << texto;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCampo(TTipoCampoXml tipo, const QString& idBruto,
                                                            const QString& tagBruta, qint16 minimo, qint16 maximo,
                                                            qint16 ocorrencia, const QVariant& valor,
                                                            const QString& descricao, bool normalizar,
                                                            const QString& atributoBruto)
{
    if (ocorrencia < 0) return nullptr;
    TDODaXmlWriterOptions& opcoes = Opcoes();
    const QString id = idBruto.trimmed();
    const QString tag = tagBruta.trimmed();
    const QString atributo = atributoBruto.trimmed();
    TOpcoesCampoXml formato;
    formato.Escritor = TEscritorXml::exArvore;
    formato.Ocorrencias = ocorrencia;
    formato.DecimalChar = opcoes.DecimalChar;
    formato.SuprimirDecimais = opcoes.SuprimirDecimais;
    const TCampoXml campo = FormatarCampo(tipo, valor, minimo, maximo, formato);
    const QString& conteudo = campo.Conteudo;
    const bool vazio = campo.Vazio;
    for (const QString& alerta : campo.Alertas)
        RegistrarAlerta(id, tag, descricao, alerta);

    if (opcoes.SomenteValidar) return nullptr;
    std::unique_ptr<TDODaXmlNode> no;
    if (ocorrencia == 1 && vazio) {
        no = CriarElemento(tag);
    } else if (ocorrencia == 1 || !vazio) {
        no = CriarElemento(tag);
        QString texto = normalizar ? TratarTexto(opcoes.RetirarEspacos, conteudo, opcoes.RetirarAcentos, true,
                                                 opcoes.QuebraLinha)
                                   : conteudo;
        if (normalizar && opcoes.SomenteLatin1) texto = TextoLatin1(texto);
        no->SetConteudo(texto);
        if (!atributo.isEmpty()) {
            const QStringList partes = DividirAtributo(atributo);
            no->DefinirAtributo(partes.value(0).trimmed(), partes.value(1).trimmed());
        }
    }
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCNPJCPF(const QString& idCNPJ, const QString& idCPF,
                                                              const QString& documento, bool obrigatorio,
                                                              bool preencherZeros)
{
    QString doc = OnlyAlphaNum(documento.trimmed());
    const qint16 ocorrencia = obrigatorio ? 1 : 0;
    std::unique_ptr<TDODaXmlNode> no;
    if (!doc.isEmpty() && doc.size() <= 11) {
        if (preencherZeros && doc.size() != 11) doc = doc.rightJustified(11, QLatin1Char('0'));
        no = EscreverCampo(tcxTexto, idCPF, QStringLiteral("CPF"), 0, 11, ocorrencia, doc);
        if (!ValidarCPF(doc).isEmpty())
            RegistrarAlerta(idCPF, QStringLiteral("CPF"), QStringLiteral("CPF"), QStringLiteral("Conteúdo inválido"));
    } else {
        if (preencherZeros && (obrigatorio || !doc.isEmpty()) && doc.size() != 14)
            doc = doc.rightJustified(14, QLatin1Char('0'));
        no = EscreverCampo(tcxTexto, idCNPJ, QStringLiteral("CNPJ"), 0, 14, ocorrencia, doc);
        if (!doc.isEmpty() && !ValidarCNPJ(doc).isEmpty())
            RegistrarAlerta(idCNPJ, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), QStringLiteral("Conteúdo inválido"));
    }
    const qsizetype n = doc.size();
    if (n != 0 && n != 11 && n != 14)
        RegistrarAlerta(idCNPJ + QLatin1Char('-') + idCPF, QStringLiteral("CNPJ-CPF"), QStringLiteral("CNPJ/CPF"),
                        QStringLiteral("Conteúdo inválido"));
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::EscreverCNPJ(const QString& id, const QString& documento,
                                                           int codigoPais, bool obrigatorio)
{
    if (codigoPais != 1058) return EscreverCampo(tcxTexto, id, QStringLiteral("CNPJ"), 0, 0, 1, QString());
    const QString doc = OnlyCPFCNPJAlphaNum(documento.trimmed());
    auto no = EscreverCampo(tcxTexto, id, QStringLiteral("CNPJ"), 14, 14, obrigatorio ? 1 : 0, doc,
                            QStringLiteral("CNPJ(MF)"));
    if (!ValidarCNPJ(doc).isEmpty())
        RegistrarAlerta(id, QStringLiteral("CNPJ"), QStringLiteral("CNPJ(MF)"), QStringLiteral("Conteúdo inválido"));
    return no;
}

std::unique_ptr<TDODaXmlNode> TDODaXmlWriter::CriarNoAssinatura(const TSignature& signature)
{
    auto raiz = m_documento->CriarElemento(QStringLiteral("Signature"), kXmlWriterDSig, QString());
    TDODaXmlNode* signedInfo = raiz->AdicionarFilho(QStringLiteral("SignedInfo"));
    signedInfo->AdicionarFilho(QStringLiteral("CanonicalizationMethod"))->DefinirAtributo(QStringLiteral("Algorithm"), kXmlWriterC14N);
    signedInfo->AdicionarFilho(QStringLiteral("SignatureMethod"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), signature.AlgoritmoAssinatura());
    TDODaXmlNode* reference = signedInfo->AdicionarFilho(QStringLiteral("Reference"));
    reference->DefinirAtributo(QStringLiteral("URI"), signature.URI);
    TDODaXmlNode* transforms = reference->AdicionarFilho(QStringLiteral("Transforms"));
    transforms->AdicionarFilho(QStringLiteral("Transform"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), kXmlWriterDSig + QStringLiteral("enveloped-signature"));
    transforms->AdicionarFilho(QStringLiteral("Transform"))->DefinirAtributo(QStringLiteral("Algorithm"), kXmlWriterC14N);
    reference->AdicionarFilho(QStringLiteral("DigestMethod"))
        ->DefinirAtributo(QStringLiteral("Algorithm"), signature.AlgoritmoDigest());
    reference->AdicionarFilho(QStringLiteral("DigestValue"))->SetConteudo(signature.DigestValue);
    raiz->AdicionarFilho(QStringLiteral("SignatureValue"))->SetConteudo(signature.SignatureValue);
    raiz->AdicionarFilho(QStringLiteral("KeyInfo"))
        ->AdicionarFilho(QStringLiteral("X509Data"))
        ->AdicionarFilho(QStringLiteral("X509Certificate"))
        ->SetConteudo(signature.X509Certificate);
    return raiz;
}

} // namespace doda
