#!/usr/bin/env python3
"""Makes the web page a SCORM 1.2 package (tools/build_web.sh --scorm runs it):
a zip of the site with imsmanifest.xml at its root, whose one SCO launches
index.html?QUERY, and whose page is marked as a package, so that it says so
when it finds no learning-management system.

    scorm_package.py SITE_DIR ZIP VERSION QUERY [MASTERY]
"""

import os
import sys
import zipfile
from urllib.parse import quote
from xml.sax.saxutils import escape, quoteattr

PACKAGE_MARK = '<meta name="sqstack-package" content="scorm12">'

MANIFEST = """<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="sqstack-{version}" version="{version}"
          xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
          xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"
          xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
          xsi:schemaLocation="http://www.imsproject.org/xsd/imscp_rootv1p1p2 imscp_rootv1p1p2.xsd http://www.imsglobal.org/xsd/imsmd_rootv1p2p1 imsmd_rootv1p2p1.xsd http://www.adlnet.org/xsd/adlcp_rootv1p2 adlcp_rootv1p2.xsd">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="sqstack-course">
    <organization identifier="sqstack-course">
      <title>{title}</title>
      <item identifier="sqstack-item" identifierref="sqstack-page" isvisible="true">
        <title>{title}</title>{mastery}
      </item>
    </organization>
  </organizations>
  <resources>
    <resource identifier="sqstack-page" type="webcontent" adlcp:scormtype="sco" href={href}>
{files}
    </resource>
  </resources>
</manifest>
"""


def site_files(site):
    """The site's files, as paths relative to it with / between folders."""
    out = []
    for folder, _, names in os.walk(site):
        for name in names:
            out.append(os.path.relpath(os.path.join(folder, name), site).replace(os.sep, "/"))
    return sorted(out)


def manifest(version, query, mastery, files):
    # The query as a URL's query: blanks and anything outside printable
    # ASCII percent-encoded; & = + and the rest of the query kept.
    href = "index.html?" + quote(query.lstrip("?"), safe="!#$%&'()*+,-./:;=?@[]^_`{|}~")
    title = escape("sqstack " + query.lstrip("?"))
    score = "" if mastery == "" else "\n        <adlcp:masteryscore>%d</adlcp:masteryscore>" % int(mastery)
    listed = "\n".join("      <file href=%s/>" % quoteattr(name) for name in files)
    return MANIFEST.format(version=escape(version), title=title, mastery=score, href=quoteattr(href),
                           files=listed)


def main():
    site, zip_path, version, query = sys.argv[1:5]
    mastery = sys.argv[5] if len(sys.argv) > 5 else ""
    files = site_files(site)
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        page = f.read()
    marked = page.replace('<meta charset="utf-8">', '<meta charset="utf-8">\n' + PACKAGE_MARK, 1)
    if marked == page:
        sys.exit("index.html has no <meta charset=\"utf-8\"> to put the package's mark after")
    os.makedirs(os.path.dirname(zip_path) or ".", exist_ok=True)
    with zipfile.ZipFile(zip_path + ".part", "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("imsmanifest.xml", manifest(version, query, mastery, files))
        for name in files:
            if name == "index.html":
                z.writestr(name, marked)
            else:
                z.write(os.path.join(site, name), name)
    os.replace(zip_path + ".part", zip_path)
    print("SCORM 1.2 package: %s (opens index.html?%s%s)" % (
        zip_path, query.lstrip("?"), "" if mastery == "" else ", mastery score %s" % mastery))


if __name__ == "__main__":
    main()
