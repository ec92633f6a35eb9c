# bash completion for zelvorn-cli. Commands, options and arguments are read
# from the tool's own --help, so they never fall behind it.

# Prints "name placeholder" for each long option of `zelvorn-cli $1 --help`
# (placeholder empty for a switch), then "@ ARG" for each argument of its usage.
_zelvorn_cli_grammar() {
    "$2" "$1" --help 2>/dev/null | sed -n \
        -e 's/^  *\(-[a-zA-Z], \)\{0,1\}\(--[a-z][a-z-]*\)\( <\([^>]*\)>\)\{0,1\}  .*/\2 \4/p' \
        -e 's/^  *\(-[a-zA-Z], \)\{0,1\}\(--[a-z][a-z-]*\)\( <\([^>]*\)>\)\{0,1\}$/\2 \4/p' \
        -e '/^Usage:/{s/^.*\[options\]//;s/[][]//g;s/ \([^ ][^ ]*\)/@ \1\n/gp}' |
        sed '/^$/d'
}

# Offers paths for a placeholder: folders for DIR, existing files of the
# extension for IN.ext, any name for other FILE.ext and OUT.ext.
_zelvorn_cli_paths() {
    local placeholder=$1 cur=$2
    compopt -o filenames 2>/dev/null
    case $placeholder in
    DIR)
        COMPREPLY=($(compgen -d -- "$cur"))
        ;;
    IN.* | FILE.*)
        local ext=${placeholder##*.}
        COMPREPLY=($(compgen -d -- "$cur") $(compgen -f -X "!*.$ext" -- "$cur"))
        ;;
    *.*)
        COMPREPLY=($(compgen -f -- "$cur"))
        ;;
    esac
}

_zelvorn_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local cli=${COMP_WORDS[0]}
    COMPREPLY=()
    if ((COMP_CWORD == 1)); then
        local commands
        commands=$("$cli" --help 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
        return
    fi

    local command=${COMP_WORDS[1]} grammar
    grammar=$(_zelvorn_cli_grammar "$command" "$cli")
    [ -n "$grammar" ] || return

    # The value of an option that takes one.
    local prev=${COMP_WORDS[COMP_CWORD - 1]} placeholder
    placeholder=$(awk -v o="$prev" '$1 == o { print $2 }' <<<"$grammar")
    if [ -n "$placeholder" ]; then
        case $placeholder in
        CODE) COMPREPLY=($(compgen -W "blue green orange red" -- "$cur")) ;;
        LANG) COMPREPLY=($(compgen -W "es en" -- "$cur")) ;;
        DIR | *.*) _zelvorn_cli_paths "$placeholder" "$cur" ;;
        esac
        return
    fi

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(awk '$1 != "@" { print $1 }' <<<"$grammar")" -- "$cur"))
        return
    fi

    # The next argument: count those before it, skipping options and their values.
    local i word given=0
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ $word == -* ]]; then
            [ -n "$(awk -v o="$word" '$1 == o { print $2 }' <<<"$grammar")" ] && ((i++))
        else
            ((given++))
        fi
    done
    placeholder=$(awk -v n=$((given + 1)) '$1 == "@" && ++seen == n { print $2 }' <<<"$grammar")
    [ -n "$placeholder" ] && _zelvorn_cli_paths "$placeholder" "$cur"
}

complete -F _zelvorn_cli zelvorn-cli
