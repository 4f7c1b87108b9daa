# Reads the installed packages, one a line as
#   PACKAGE:ARCHITECTURE VERSION|PRE-DEPENDS, DEPENDS
# (dpkg-query's ${binary:Package} shown with its architecture), and prints
# every installed package that the packages named in the variable "wanted"
# (space-separated, an architecture optional) need, themselves included,
# through Pre-Depends and Depends, as "PACKAGE:ARCHITECTURE (= VERSION)",
# sorted by the caller. Of alternatives, those installed count.
BEGIN { FS = "|" }
{
  split($1, head, " ")
  name = head[1]; version[name] = head[2]; depends[name] = $2
  split(name, parts, ":"); base = parts[1]; arch = parts[2]
  # A name without an architecture means the machine's own or "all".
  if (!(base in plain) || arch == native || arch == "all") plain[base] = name
}
function find(n,    parts) {
  if (n in version) return n
  split(n, parts, ":")
  if (parts[2] == "any" || parts[2] == "") n = parts[1]
  if (n in plain) return plain[n]
  return ""
}
function visit(n,    list, i, alternatives, j, d, found) {
  if (n == "" || (n in seen)) return
  seen[n] = 1
  split(depends[n], list, ",")
  for (i in list) {
    split(list[i], alternatives, "|")
    for (j in alternatives) {
      d = alternatives[j]
      sub(/\(.*\)/, "", d); sub(/\[.*\]/, "", d); gsub(/[ \t]/, "", d)
      if (d == "") continue
      # Multiarch: a dependency of a foreign package on a package of the
      # same architecture is found by its architecture first.
      found = find(d ":" substr(n, index(n, ":") + 1))
      if (found == "") found = find(d)
      if (found != "") visit(found)
    }
  }
}
END {
  n = split(wanted, names, " ")
  for (i = 1; i <= n; i++) visit(find(names[i]))
  for (p in seen) printf "%s (= %s)\n", p, version[p]
}
