#pragma once
// Documents of the immediate charge ("/cob"): creation and revision requests, the answer to a
// creation, the complete charge with its payments, and the parts the due charge reuses
// (calendar, debtor and receiver data, location, additional information, charge base).
#include "doda/banking/pix/DODaPIXBase.h"
#include "doda/banking/pix/DODaPIXCampos.h"
#include "doda/banking/pix/DODaPIXSchemasPix.h"
#include "platform/base/IniFile.h"

namespace doda {

class TDODaPIXCalendarioCobBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobBase)
    explicit TDODaPIXCalendarioCobBase(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QDateTime apresentacao;
    int apresentacaoBias = 0;
    QDateTime criacao;
    int criacaoBias = 0;
    QDate dataDeVencimento;
    int expiracao = 0; // seconds
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXCalendarioCobSolicitada : public TDODaPIXCalendarioCobBase {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobSolicitada)
    using TDODaPIXCalendarioCobBase::TDODaPIXCalendarioCobBase;
};

class TDODaPIXCalendarioCobGerada : public TDODaPIXCalendarioCobBase {
    DODA_PIX_SCHEMA(TDODaPIXCalendarioCobGerada)
    using TDODaPIXCalendarioCobBase::TDODaPIXCalendarioCobBase;
};

// Debtor or receiver. Setters check and clean; reading from JSON stores values as received.
class TDODaPIXDevedorRecebedorBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXDevedorRecebedorBase)
    explicit TDODaPIXDevedorRecebedorBase(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QString& cnpj() const { return Fcnpj; }
    void Setcnpj(const QString& value);
    const QString& cpf() const { return Fcpf; }
    void Setcpf(const QString& value);
    const QString& nome() const { return Fnome; }
    void Setnome(const QString& value) { Fnome = value.left(200); }
    const QString& cep() const { return Fcep; }
    void Setcep(const QString& value);
    const QString& cidade() const { return Fcidade; }
    void Setcidade(const QString& value) { Fcidade = value.left(200); }
    const QString& email() const { return Femail; }
    void Setemail(const QString& value);
    const QString& logradouro() const { return Flogradouro; }
    void Setlogradouro(const QString& value) { Flogradouro = value.left(200); }
    const QString& nomeFantasia() const { return FnomeFantasia; }
    void SetnomeFantasia(const QString& value) { FnomeFantasia = value.left(200); }
    const QString& uf() const { return Fuf; }
    void Setuf(const QString& value);
    DODA_PIX_CAMPOS_OVERRIDES

private:
    QString Fcnpj, Fcpf, Fnome, Fcep, Fcidade, Femail, Flogradouro, FnomeFantasia, Fuf;
};

class TDODaPIXDevedor : public TDODaPIXDevedorRecebedorBase {
    DODA_PIX_SCHEMA(TDODaPIXDevedor)
    using TDODaPIXDevedorRecebedorBase::TDODaPIXDevedorRecebedorBase;
};

class TDODaPIXDadosDevedor : public TDODaPIXDevedor {
    DODA_PIX_SCHEMA(TDODaPIXDadosDevedor)
    using TDODaPIXDevedor::TDODaPIXDevedor;
};

class TDODaPIXDadosRecebedor : public TDODaPIXDevedor {
    DODA_PIX_SCHEMA(TDODaPIXDadosRecebedor)
    using TDODaPIXDevedor::TDODaPIXDevedor;
};

class TDODaPIXLocationBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXLocationBase)
    explicit TDODaPIXLocationBase(const QString& objectName) : TDODaPIXSchema(objectName) {}
    QDateTime criacao;
    int criacaoBias = 0;
    qint64 id = 0;
    QString idRec;
    QString location; // payload address without scheme
    TDODaPIXChargeKind tipoCob = TDODaPIXChargeKind::ckNone;
    QString txid;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXLocationCobSolicitada : public TDODaPIXLocationBase {
    DODA_PIX_SCHEMA(TDODaPIXLocationCobSolicitada)
    using TDODaPIXLocationBase::TDODaPIXLocationBase;
};

class TDODaPIXLocationCompleta : public TDODaPIXLocationBase {
    DODA_PIX_SCHEMA(TDODaPIXLocationCompleta)
    using TDODaPIXLocationBase::TDODaPIXLocationBase;
};

class TDODaPIXInfoAdicional : public TDODaPIXSchema {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXInfoAdicional)
    explicit TDODaPIXInfoAdicional(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QString& nome() const { return Fnome; }
    void Setnome(const QString& value) { Fnome = value.trimmed().left(50); }
    const QString& valor() const { return Fvalor; }
    void Setvalor(const QString& value) { Fvalor = value.left(200); }
    void Clear() override;
    bool IsEmpty() const override { return Fnome.isEmpty() && Fvalor.isEmpty(); }
    DODA_PIX_CAMPOS

private:
    QString Fnome, Fvalor;
};

// At most 50 items ("Limite de infoAdicionais atingido (50)").
class TDODaPIXInfoAdicionalArray : public TDODaPIXSchemaArrayOf<TDODaPIXInfoAdicional> {
public:
    explicit TDODaPIXInfoAdicionalArray(const QString& arrayName = QStringLiteral("infoAdicionais"))
        : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXInfoAdicionalArray"); }
    // First item whose name equals the given one ignoring case, or nullptr.
    TDODaPIXInfoAdicional* Find(const QString& nome) const;

protected:
    TDODaPIXInfoAdicional& Add(std::unique_ptr<TDODaPIXInfoAdicional> item) override;
};

class TDODaPIXRetirada : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXRetirada)
    explicit TDODaPIXRetirada(const QString& objectName) : TDODaPIXSchema(objectName) {}
    TDODaPIXSaqueTroco saque{QStringLiteral("saque"), QStringLiteral("prestadorDoServicoDeSaque")};
    TDODaPIXSaqueTroco troco{QStringLiteral("troco"), QStringLiteral("prestadorDoServicoDeSaque")};
    void Clear() override;
    bool IsEmpty() const override { return saque.IsEmpty() && troco.IsEmpty(); }
    DODA_PIX_CAMPOS
};

class TDODaPIXCobValor : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCobValor)
    explicit TDODaPIXCobValor(const QString& objectName) : TDODaPIXSchema(objectName) {}
    bool modalidadeAlteracao = false;
    platform::Currency original;
    TDODaPIXRetirada retirada{QStringLiteral("retirada")};
    void Clear() override;
    bool IsEmpty() const override { return original == platform::Currency() && retirada.IsEmpty(); }
    DODA_PIX_CAMPOS
};

class TDODaPIXCobBase : public TDODaPIXSchema {
    DODA_PIX_SCHEMA(TDODaPIXCobBase)
    explicit TDODaPIXCobBase(const QString& objectName) : TDODaPIXSchema(objectName) {}
    const QString& chave() const { return Fchave; }
    // Checked with ValidateKey ("Chave Inválida: %s", also for an empty key).
    void Setchave(const QString& value);
    TDODaPIXInfoAdicionalArray infoAdicionais;
    const QString& solicitacaoPagador() const { return FsolicitacaoPagador; }
    void SetsolicitacaoPagador(const QString& value) { FsolicitacaoPagador = value.left(140); }
    // INI content or the name of an INI file; the base reads nothing.
    virtual void LoadFromIni(const QString& iniOrFileName) {}
    DODA_PIX_CAMPOS_OVERRIDES
    // Loads INI content or file: the document's section (LoadSection), then the numbered
    // "infoAdicionais001", "infoAdicionais002"... sections into infoAdicionais.
    void LoadIniDocument(const QString& iniOrFileName, const QString& section);
    // The document's own keys of its INI section; the base reads none.
    virtual void LoadSection(const platform::TCustomIniFile& ini, const QString& section) {}
    QString Fchave;
    QString FsolicitacaoPagador;
};

// The "status" key of an INI section as a charge status (absent or out of range: none).
TDODaPIXChargeStatus PixIniChargeStatus(const platform::TCustomIniFile& ini, const QString& section);

// A revision request: the creation request Base followed by the charge "status", written last
// and only when set; its INI section also carries "status".
template <class Base>
class TDODaPIXCobRevisadaOf : public Base {
public:
    explicit TDODaPIXCobRevisadaOf(const QString& objectName) : Base(objectName) {}
    TDODaPIXChargeStatus status = TDODaPIXChargeStatus::csNone;
    void Clear() override
    {
        Base::Clear();
        status = TDODaPIXChargeStatus::csNone;
    }
    bool IsEmpty() const override { return Base::IsEmpty() && status == TDODaPIXChargeStatus::csNone; }

    template <class V>
    void Campos(V& v)
    {
        Base::Campos(v);
        v.Campo("status", status, pixjson::FEnum<TDODaPIXChargeStatus>{ChargeStatusToText, TextToChargeStatus},
                pixjson::NaoVazio);
    }
    DODA_PIX_CAMPOS_JSON_INLINE(TDODaPIXCobRevisadaOf)
    void LoadSection(const platform::TCustomIniFile& ini, const QString& section) override
    {
        Base::LoadSection(ini, section);
        status = PixIniChargeStatus(ini, section);
    }
};

// A complete charge: the answer Base followed by the Pix payments received for it ("pix").
template <class Base>
class TDODaPIXCobCompletaOf : public Base {
public:
    explicit TDODaPIXCobCompletaOf(const QString& objectName) : Base(objectName) {}
    TDODaPIXArray pix;
    void Clear() override
    {
        Base::Clear();
        pix.Clear();
    }
    bool IsEmpty() const override { return Base::IsEmpty() && pix.IsEmpty(); }

    template <class V>
    void Campos(V& v)
    {
        Base::Campos(v);
        v.Documento(pix);
    }
    DODA_PIX_CAMPOS_JSON_INLINE(TDODaPIXCobCompletaOf)
};

// A charge (request or answer): the charge base Base with "calendario", "devedor", "loc" and
// "valor". They are read after the base's members, and written before them (PartsFirst) or
// after them.
template <class Base, class Calendario, class Devedor, class Loc, class Valor, bool PartsFirst>
class TDODaPIXCobPartsOf : public Base {
public:
    explicit TDODaPIXCobPartsOf(const QString& objectName) : Base(objectName) {}
    Calendario calendario{QStringLiteral("calendario")};
    Devedor devedor{QStringLiteral("devedor")};
    Loc loc{QStringLiteral("loc")};
    Valor valor{QStringLiteral("valor")};
    void Clear() override
    {
        Base::Clear();
        pixjson::ClearAll(calendario, devedor, loc, valor);
    }
    bool IsEmpty() const override { return Base::IsEmpty() && pixjson::AllEmpty(calendario, devedor, loc, valor); }

    template <class V>
    void Campos(V& v)
    {
        if constexpr (!PartsFirst)
            Base::Campos(v);
        v.Documento(calendario);
        v.Documento(devedor);
        v.Documento(loc);
        v.Documento(valor);
        if constexpr (PartsFirst)
            Base::Campos(v);
    }
    DODA_PIX_CAMPOS_JSON_INLINE(TDODaPIXCobPartsOf)
};

class TDODaPIXCobSolicitada
    : public TDODaPIXCobPartsOf<TDODaPIXCobBase, TDODaPIXCalendarioCobSolicitada, TDODaPIXDevedor,
                                TDODaPIXLocationCobSolicitada, TDODaPIXCobValor, true> {
    DODA_PIX_SCHEMA(TDODaPIXCobSolicitada)
    explicit TDODaPIXCobSolicitada(const QString& objectName = {}) : TDODaPIXCobPartsOf(objectName) {}
    void LoadFromIni(const QString& iniOrFileName) override;

protected:
    void LoadSection(const platform::TCustomIniFile& ini, const QString& section) override;
};

class TDODaPIXCobRevisada : public TDODaPIXCobRevisadaOf<TDODaPIXCobSolicitada> {
    DODA_PIX_SCHEMA(TDODaPIXCobRevisada)
    explicit TDODaPIXCobRevisada(const QString& objectName = {}) : TDODaPIXCobRevisadaOf(objectName) {}
    void LoadFromIni(const QString& iniOrFileName) override;
};

class TDODaPIXCobBaseCopiaCola : public TDODaPIXCobBase {
    DODA_PIX_SCHEMA(TDODaPIXCobBaseCopiaCola)
    explicit TDODaPIXCobBaseCopiaCola(const QString& objectName) : TDODaPIXCobBase(objectName) {}
    QString pixCopiaECola;
    DODA_PIX_CAMPOS_OVERRIDES
};

class TDODaPIXCobGerada
    : public TDODaPIXCobPartsOf<TDODaPIXCobBaseCopiaCola, TDODaPIXCalendarioCobGerada, TDODaPIXDevedor,
                                TDODaPIXLocationCompleta, TDODaPIXCobValor, false> {
    DODA_PIX_SCHEMA(TDODaPIXCobGerada)
    explicit TDODaPIXCobGerada(const QString& objectName = {}) : TDODaPIXCobPartsOf(objectName) {}
    QString location;
    int revisao = 0;
    TDODaPIXChargeStatus status = TDODaPIXChargeStatus::csNone;
    const QString& txid() const { return Ftxid; }
    // Trimmed; with PadraoBacen set, 26 to 35 letters and digits or EDODaPixException.
    void Settxid(const QString& value);
    DODA_PIX_CAMPOS_OVERRIDES
    QString Ftxid;
};

class TDODaPIXCobCompleta : public TDODaPIXCobCompletaOf<TDODaPIXCobGerada> {
    DODA_PIX_SCHEMA_ITEM(TDODaPIXCobCompleta)
    explicit TDODaPIXCobCompleta(const QString& objectName = {}) : TDODaPIXCobCompletaOf(objectName) {}
};

class TDODaPIXCobCompletaArray : public TDODaPIXSchemaArrayOf<TDODaPIXCobCompleta> {
public:
    explicit TDODaPIXCobCompletaArray(const QString& arrayName) : TDODaPIXSchemaArrayOf(arrayName) {}
    QString ClassName() const override { return QStringLiteral("TDODaPIXCobCompletaArray"); }
};

// Loads INI content, or the INI file the text names, into an in-memory INI file:
// "String INI informada não é válida." / "Arquivo: %s não encontrado.".
void PixLoadIni(const QString& iniOrFileName, platform::TCustomIniFile& target);
// An INI amount written with a full stop or a comma as decimal separator (absent or unreadable: 0).
platform::Currency PixIniAmount(const platform::TCustomIniFile& ini, const QString& section, const QString& key);

} // namespace doda
