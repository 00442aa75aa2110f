#pragma once
// The group records of an NF-e: payments, instalments, volumes, trailers and referenced documents
// of a note; the traceability batches, export entries, import declarations (with their
// additions), firearms, presumed-credit entries and fuel origins of an item. Each is a record of
// its own table and screen definition; the note and the item hold instances of them as their
// sub-records. User-interface thread only.
#include "business/fiscal/records/nfe/uniDataNfeMapa.h"
#include "case/libCaseField.h"
#include "case/libCaseForm.h"
#include "core/libEnum.h"

#include <memory>

namespace ordavo {

// A group record: its definition, the data module's manager (or the one given) and the global
// hook; the groups that fill choice lists override FillLists.
class TCaseNfeGrupo : public TCaseForm {
public:
    TCaseNfeGrupo(const QString& definicao, TCaseManager* manager);
    void Start() override;

protected:
    virtual void FillLists() {}
    // After a field's button was pressed in the edit screen.
    virtual void FieldButton(const QString& campo) {}

private:
    TCaseManager* FManager;
};

class TCaseNfePag : public TCaseNfeGrupo {
public:
    explicit TCaseNfePag(TCaseManager* manager = nullptr) : TCaseNfeGrupo(QStringLiteral("nfepag.xml"), manager) {}

protected:
    void FillLists() override;
};

class TCaseNfeDup : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDup(TCaseManager* manager = nullptr) : TCaseNfeGrupo(QStringLiteral("nfedup.xml"), manager) {}
};

class TCaseNfeVol : public TCaseNfeGrupo {
public:
    explicit TCaseNfeVol(TCaseManager* manager = nullptr) : TCaseNfeGrupo(QStringLiteral("nfevol.xml"), manager) {}
};

class TCaseNfeReboque : public TCaseNfeGrupo {
public:
    explicit TCaseNfeReboque(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfereboque.xml"), manager)
    {
    }
};

class TCaseNfeRef : public TCaseNfeGrupo {
public:
    explicit TCaseNfeRef(TCaseManager* manager = nullptr) : TCaseNfeGrupo(QStringLiteral("nferef.xml"), manager) {}

protected:
    void FillLists() override;
};

class TCaseNfeDetRastro : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetRastro(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetrastro.xml"), manager)
    {
    }
};

class TCaseNfeDetExport : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetExport(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetexport.xml"), manager)
    {
    }
};

class TCaseNfeDetDiAdi : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetDiAdi(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetdiadi.xml"), manager)
    {
    }
};

class TCaseNfeDetDi : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetDi(TCaseManager* manager = nullptr);
    ~TCaseNfeDetDi() override;
    std::unique_ptr<TCaseNfeDetDiAdi> CaseAdi;

protected:
    void FillLists() override;
};

class TCaseNfeDetArma : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetArma(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetarma.xml"), manager)
    {
    }

protected:
    void FillLists() override;
};

class TCaseNfeDetGCred : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetGCred(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetgcred.xml"), manager)
    {
    }
};

class TCaseNfeDetOrigComb : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetOrigComb(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedetorigcomb.xml"), manager)
    {
    }

protected:
    void FillLists() override;
    // The state code of the origin asked by its abbreviation (the field's button).
    void FieldButton(const QString& campo) override;
};

// Fills a field's choice list with the captions and identifiers of an enumeration's values, all
// or those of `somente` in that order (nothing when the definition has no such field).
template <OvEnum E>
void CaseListaEnum(TCaseForm& c, const QString& campo, const QStringList& somente = {})
{
    TCaseField* f = c.FieldByName(nfemapa::NfeColunaFisica(campo));
    if (!f) return;
    const TOvEnumInfo& info = TOvEnumHelper<E>::Info();
    f->LISTITEMS.clear();
    f->LISTVALUES.clear();
    if (somente.isEmpty()) {
        for (int i = 0; i < info.Count(); ++i) {
            f->LISTITEMS << info.EnumToTranslated(i);
            f->LISTVALUES << info.EnumToString(i);
        }
        return;
    }
    for (const QString& id : somente) {
        const int i = info.Identifiers().indexOf(id);
        if (i < 0) continue;
        f->LISTITEMS << info.EnumToTranslated(i);
        f->LISTVALUES << id;
    }
}

// The items of one note with only their CFOP editable: after a received note is loaded, the user
// may give its items the CFOPs of the entry, for the state's file of the month; the XML keeps its
// own. Opened with "WHERE NFE_UUID = " and the note's key.
class TCaseNfeDetAlteraCFOP : public TCaseNfeGrupo {
public:
    explicit TCaseNfeDetAlteraCFOP(TCaseManager* manager = nullptr)
        : TCaseNfeGrupo(QStringLiteral("nfedet_alteracfop.xml"), manager)
    {
    }
};

TCaseNfeDetAlteraCFOP& CaseNfeDetAlteraCFOP();

} // namespace ordavo
